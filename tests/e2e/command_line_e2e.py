"""Both real programs' options, with standard output and error on pipes: what each writes, with
which status, and that both streams end their lines alike ("\\n", as on Linux). "/?" is the help
on Windows; on Linux it is an argument like any other. Needs PHONEBOOK_BIN and TICTACTOE_BIN
(.exe files run under Wine); no display."""

import os
import subprocess
import unittest

from program import Program

PROGRAMS = {"phonebook": Program(os.environ["PHONEBOOK_BIN"]),
            "tictactoe": Program(os.environ["TICTACTOE_BIN"])}


def run(program, *args):
    return subprocess.run(program.argv(*args), env=dict(os.environ, **program.environment()),
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120)


class Options(unittest.TestCase):
    def test_each_option_writes_whole_lines_to_one_stream(self):
        for name, program in PROGRAMS.items():
            helped = run(program, "--help")
            self.assertEqual((helped.returncode, helped.stderr), (0, b""), name)
            self.assertTrue(helped.stdout.startswith(f"Usage: {name} [OPTION]...\n".encode()))
            self.assertNotIn(b"\r", helped.stdout)

            def refused(problem):
                return f"{name}: {problem}; try '{name} --help'\n".encode()
            slash_help = ((0, helped.stdout, b"") if program.windows
                          else (2, b"", refused("unexpected argument '/?'")))
            cases = [
                (["--version"], (0, f"{name} ".encode(), b"")),
                (["--bogus"], (2, b"", refused("unknown option '--bogus'"))),
                (["/?"], slash_help),
                (["--scale", "2", "/?"], slash_help),
            ]
            for args, (status, out, err) in cases:
                with self.subTest(program=name, args=args):
                    ran = run(program, *args)
                    self.assertEqual(ran.returncode, status)
                    self.assertTrue(ran.stdout.startswith(out), ran.stdout)
                    self.assertNotIn(b"\r", ran.stdout)
                    self.assertEqual(ran.stderr, err)


if __name__ == "__main__":
    unittest.main()
