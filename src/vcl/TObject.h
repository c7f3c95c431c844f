// The root of every component: something an event can name as its sender,
// and that knows the name of its class.
#pragma once

#include <string>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The name of the object's own class, as the program declares it:
    // "TBitBtn", "TPaintBox", a form's "TForm1".
    std::string ClassName() const;
};
