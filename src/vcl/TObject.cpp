/*
 * Derives a readable class name from the object's runtime type. The name is demangled under
 * GCC-compatible compilers, and any leading "class " or "struct " and any namespace qualifiers are
 * stripped.
 */
#include "vcl/TObject.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

std::string TObject::ClassName() const {
    std::string name = typeid(*this).name();
#if defined(__GNUG__)
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is kept and trimmed in the same way.
    if (status == 0 && plain != nullptr) {
        name = plain.get();
    }
#endif
    // The class alone, without "class " or a namespace before it.
    for (const std::string_view prefix : {"class ", "struct "}) {
        if (name.starts_with(prefix)) {
            name.erase(0, prefix.size());
        }
    }
    // Only the part after the last "::" is kept; for example, "vcl::TForm1" becomes "TForm1".
    if (const auto scope = name.rfind("::"); scope != std::string::npos) {
        name.erase(0, scope + 2);
    }
    return name;
}
