// lastline_contact_sheet: one picture of every sprite with its name, for the artists.
//   lastline_contact_sheet <atlas folder> <font> <output png>

#include <cstdio>

#include "tools/common/ToolError.h"
#include "tools/contact/ContactSheet.h"

int main(int argc, char** argv) {
    return tools::RunTool("lastline_contact_sheet", [&] {
        if (argc != 4) {
            std::fprintf(stderr, "usage: lastline_contact_sheet <atlas dir> <font> <output png>\n");
            return 2;
        }
        tools::ContactSheet::Write(argv[1], argv[2], argv[3]);
        return 0;
    });
}
