// The help documents of the help folder beside the program, opened with the
// desktop's default program for their type.
#pragma once

#include <string>
#include <string_view>

namespace membrix {

struct Model;

// The documents of the help folder. A document named .pdf may be shipped as
// HTML under the same name with .html instead.
inline constexpr const char* kHelpDocument = "Membrix EC3 Help.html";
inline constexpr const char* kTheoryManual = "Membrix EC3 Theory Manual.pdf";
inline constexpr const char* kUpdateInformation = "Membrix EC3 Update Information.pdf";

// The file of a help document in m.helpFolder: the name itself when it is
// there, else the same name with .html for .pdf when that is there; empty
// when neither is.
std::string helpDocumentPath(const Model& m, std::string_view document);

// Opens a help document of the help folder with the desktop. A missing
// document is reported with its name ("can't find file - " and the path),
// one the desktop cannot open too (`openFailure`, by default "can't open
// file - " and the path); false then.
bool openHelpDocument(Model& m, std::string_view document,
                      std::string_view openFailure = {});

// The help at its contents and at its search: both open the program's own
// help document, always from the help folder (never from the current
// folder, which the file dialogs move to a project's folder).
void showHelp(Model& m);
void searchHelp(Model& m);
// The main window's procedures that call them.
void openHelpContents(Model& m);
void openHelpSearch(Model& m);

}  // namespace membrix
