// The program's licence terms, one text in Czech and one in English.
#pragma once

#include <string>

// English for language 1, Czech otherwise.
std::string LicenceTerms(int language);
