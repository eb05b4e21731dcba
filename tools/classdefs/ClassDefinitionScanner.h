#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuilloraClassDefs {

// A class, struct or union defined with a body in one source file, by its fully qualified name
// ("TB::QL::Utils::MonoEventHelper", "engine::Json::Writer"). A specialisation keeps its
// arguments in the name ("std::hash<engine::Guid>"), so it never matches its primary template.
struct ClassDefinition {
    std::string name;
    int line = 0;
};

// The definitions a reader of the one-definition rule must see in one file's text: every class
// body at namespace or class scope, not file-local ones (in an unnamed namespace, a function body
// or an unnamed class), not forward declarations, not enumerations. Comments, string and
// character literals and preprocessor lines are skipped first, so classes that a macro makes
// when it is expanded are not seen: the scanner does not preprocess.
std::vector<ClassDefinition> ScanClassDefinitions(std::string_view source);

}  // namespace QuilloraClassDefs
