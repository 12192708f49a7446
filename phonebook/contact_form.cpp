#include "contact_form.h"

#include <ostream>

#include "console/console.h"
#include "phonebook/gui.h"

namespace {

struct Layout {
    const char* heading;
    int mode;  // of GUI::textBoxes
    const char* confirm;
};

Layout layoutOf(Form form) {
    switch (form) {
        case Form::newContact: return {"NEW CONTACT", 1, "SAVE"};
        case Form::search: return {"SEARCH", 2, "SEARCH"};
        case Form::deleteOne: return {"DELETE SINGLE", 3, "DELETE"};
    }
    return {};
}

}  // namespace

bool askContact(Form form, FormFields& fields) {
    const Layout layout = layoutOf(form);
    const bool withNumber = form == Form::newContact;
    int nameFlag = 0;
    int typeFlag = 0;
    int numberFlag = 0;
    g1.textBox1(fields.name, layout.heading, layout.mode, nameFlag);
    g1.textBox2(fields.type, typeFlag);
    if (withNumber) g1.textBox3(fields.number, numberFlag);
    // The search reports the type box's flag on the console.
    if (form == Form::search) console::out() << "count2 :" << typeFlag << "\n" << std::flush;
    if (g1.buttons2(layout.confirm, "CANCEL") == 2) return false;
    // A delimiter in a new contact's field would break its record apart when it is read back.
    const bool valid =
        nameFlag == 1 && typeFlag == 2 &&
        (!withNumber || (numberFlag == 3 && !holdsDelimiter(fields.name) &&
                         !holdsDelimiter(fields.type) && !holdsDelimiter(fields.number)));
    if (!valid) g1.display3(300, 350, "ERRORs");
    return valid;
}
