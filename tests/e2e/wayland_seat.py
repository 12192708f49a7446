"""A pointer and a keyboard for a headless Wayland compositor's seat.

A headless wlroots compositor has no input devices, so its seat offers clients neither a
pointer nor a keyboard: clicks that swaymsg makes reach no window, and wtype's short-lived
keyboard comes and goes before a client has bound it. This client speaks just enough of the
Wayland wire protocol to create a virtual pointer (wlr-virtual-pointer-unstable-v1) and a
virtual keyboard (virtual-keyboard-unstable-v1) and holds them for as long as it is open, as
a desktop's mouse and keyboard stay plugged in."""

import socket
import struct
import tempfile

DISPLAY_ID = 1
XKB_V1 = 1
# Enough of a keymap for a device that only has to exist: libxkbcommon fills it in from the
# system's rules.
KEYMAP = b"""xkb_keymap {
  xkb_keycodes { include "evdev" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us+inet(evdev)" };
};
"""


class WireError(RuntimeError):
    pass


class WaylandSeatDevices:
    def __init__(self, socket_path):
        self.socket_path = socket_path
        self.sock = None
        self.next_id = DISPLAY_ID + 1
        self.buffer = b""

    def __enter__(self):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(10)
        self.sock.connect(self.socket_path)
        registry = self.new_id()
        self.send(DISPLAY_ID, 1, struct.pack("<I", registry))          # wl_display.get_registry
        globals_ = {}
        for obj, opcode, body in self.roundtrip():
            if obj == registry and opcode == 0:                         # wl_registry.global
                name, = struct.unpack_from("<I", body)
                interface, rest = unpack_string(body[4:])
                globals_[interface] = (name, struct.unpack_from("<I", rest)[0])
        wanted = ("wl_seat", "zwlr_virtual_pointer_manager_v1", "zwp_virtual_keyboard_manager_v1")
        missing = [w for w in wanted if w not in globals_]
        if missing:
            raise WireError(f"the compositor offers no {', '.join(missing)}")
        seat = self.bind(registry, globals_, "wl_seat", 1)
        pointers = self.bind(registry, globals_, "zwlr_virtual_pointer_manager_v1", 1)
        keyboards = self.bind(registry, globals_, "zwp_virtual_keyboard_manager_v1", 1)
        self.pointer = self.new_id()
        self.send(pointers, 0, struct.pack("<II", seat, self.pointer))   # create_virtual_pointer
        self.keyboard = self.new_id()
        self.send(keyboards, 0, struct.pack("<II", seat, self.keyboard))  # create_virtual_keyboard
        with tempfile.TemporaryFile() as keymap:
            keymap.write(KEYMAP + b"\0")
            keymap.flush()
            self.send(self.keyboard, 0, struct.pack("<II", XKB_V1, len(KEYMAP) + 1), fds=[keymap.fileno()])
        self.make_keyboard_active()
        return self

    def __exit__(self, *exc):
        self.sock.close()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def bind(self, registry, globals_, interface, version):
        name, offered = globals_[interface]
        new = self.new_id()
        self.send(registry, 0, struct.pack("<I", name) + pack_string(interface)
                  + struct.pack("<II", min(version, offered), new))
        return new

    def send(self, obj, opcode, args, fds=()):
        header = struct.pack("<II", obj, (8 + len(args)) << 16 | opcode)
        self.sock.sendmsg([header + args], [(socket.SOL_SOCKET, socket.SCM_RIGHTS,
                                             struct.pack(f"<{len(fds)}i", *fds))] if fds else [])

    def roundtrip(self):
        """Events up to the answer of a wl_display.sync; a protocol error raises."""
        callback = self.new_id()
        self.send(DISPLAY_ID, 0, struct.pack("<I", callback))
        events = []
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < self.message_size():
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise WireError("the compositor closed the connection")
                self.buffer += chunk
            size = self.message_size()
            obj, word = struct.unpack_from("<II", self.buffer)
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            opcode = word & 0xFFFF
            if obj == DISPLAY_ID and opcode == 0:                          # wl_display.error
                _, code = struct.unpack_from("<II", body)
                raise WireError(f"protocol error {code}: {unpack_string(body[8:])[0]}")
            if obj == callback:
                return events
            events.append((obj, opcode, body))

    def message_size(self):
        return struct.unpack_from("<I", self.buffer, 4)[0] >> 16

    def make_keyboard_active(self):
        """Makes this keyboard the seat's keyboard again, whose keymap the clients get. A
        keyboard that sent nothing yet is not the seat's, and one that left (wtype's) can leave
        the seat with none: its clients then get keys without any keymap."""
        self.send(self.keyboard, 2, struct.pack("<IIII", 0, 0, 0, 0))     # modifiers: none
        self.roundtrip()


def pack_string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def unpack_string(body):
    length, = struct.unpack_from("<I", body)
    padded = length + (-length % 4)
    return body[4:4 + length - 1].decode(), body[4 + padded:]

