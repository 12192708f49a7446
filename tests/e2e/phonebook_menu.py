"""What the phone book's window shows at its menu, for the end-to-end tests: the buttons'
places and the pixels that tell the complete menu, in the window's own pixels. A window shown
`scale` times larger shows each of them at `scale` times its coordinates."""

from kit_palette import BGI
from xsession import kept

TITLE_BAR = (116, 173, 235)
MENU = {"NEW CONTACT": 225, "SEARCH": 285, "DELETE-1": 345, "DELETE-2": 405,
        "No of CONTACTS": 465, "HELP ?": 525, "SOUNDS": 585}   # label: y of its middle at x 150
LAST_BUTTON_FACE = (270, 605)   # drawn last: the menu is complete when it shows LIGHTGRAY
MAIN_MENU = (500, 550)          # the button that ends a page
HELP_PAGE = {(50, 650): BGI["RED"], (410, 575): BGI["LIGHTGRAY"]}   # its panel, its button
NAME_BOX = (200, 220)           # WHITE while a form's first box takes the typing
FIRST_BUTTON = (330, 550)       # SAVE / SEARCH / DELETE of the form


def menu_pixels():
    """(point, colour) of the logo, title bar, work area and every button's frame and face."""
    pixels = [((3, 3), BGI["BLUE"]),             # logo box corner
              ((92, 35), (107, 103, 2)),         # logo ellipse
              ((995, 5), TITLE_BAR),
              ((500, 680), BGI["BLUE"]),         # work area
              ((150, 255), BGI["BLUE"])]         # gap between buttons
    for y in MENU.values():
        top = y - 25
        pixels += [((10, top), BGI["WHITE"]),                  # frame corner
                   ((279, top + 49), BGI["LIGHTGRAY"]),
                   ((280, top + 50), BGI["WHITE"])]
    return pixels


def check_menu(test, shot, scale=1, bits=(8, 8, 8)):
    """Asserts that the screenshot `shot` of the window shows the complete menu, in the top
    `bits` of each channel that the screen keeps."""
    for (x, y), colour in menu_pixels():
        test.assertEqual(kept(shot.getpixel((x * scale, y * scale)), bits), kept(colour, bits),
                         f"at {(x, y)}")
    title = [kept(shot.getpixel((x * scale, y * scale)), bits)
             for x in range(280, 640) for y in range(35, 86)]
    test.assertTrue(kept((0, 0, 120), bits) in title, '"PHONE BOOK" not drawn')
