#pragma once
// A tagged value: empty until first assigned, then one number or string
// together with its kind. An empty value counts as 0 in arithmetic.
#include <string>
#include <variant>

namespace autoclave {

struct Valor {
    std::variant<std::monostate, float, double, std::string> v;

    Valor() = default;
    Valor(float x) : v(x) {}
    Valor(double x) : v(x) {}
    Valor(std::string s) : v(std::move(s)) {}

    bool vacio() const { return std::holds_alternative<std::monostate>(v); }
    bool esSingle() const { return std::holds_alternative<float>(v); }
    bool esDouble() const { return std::holds_alternative<double>(v); }
    bool esTexto() const { return std::holds_alternative<std::string>(v); }

    // The number held, widened to double; 0 when empty or a string.
    double numero() const {
        if (auto f = std::get_if<float>(&v)) return *f;
        if (auto d = std::get_if<double>(&v)) return *d;
        return 0.0;
    }
    // The string held; empty when the value holds no string.
    std::string textoGuardado() const {
        if (auto s = std::get_if<std::string>(&v)) return *s;
        return {};
    }
    bool operator==(const Valor&) const = default;
};

}  // namespace autoclave
