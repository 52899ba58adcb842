// What the programs say, written once: their prompts and the messages that
// follow "name: " on standard error.  The tests take them from here.
#pragma once

#include <array>
#include <string_view>

namespace console::texts {

// The prompts, each written before the read it asks for.
inline constexpr const char* centre_prompt = "Zadejte souradnice stredu dizidarodaza (x y):";
inline constexpr const char* vertex_prompt = "Zadejte souradnice jednoho vrcholu (x y):";
inline constexpr const char* cmodulus_prompt = "Zadej hodnoty komplexniho cisla:\n";
inline constexpr const char* trigform_prompt = "Zadejte celocislne koeficienty komplexniho cisla\n";

// Each program's prompts in the order that it writes them, the second
// null where it writes one.
struct ProgramPrompts {
    std::string_view program;
    std::array<const char*, 2> prompts;
};
inline constexpr ProgramPrompts prompts_of[] = {
    {"dizidarodaz", {centre_prompt, vertex_prompt}},
    {"cmodulus", {cmodulus_prompt, nullptr}},
    {"trigform", {trigform_prompt, nullptr}},
};

// The messages.
inline constexpr const char* input_ended = "vstup skoncil, ocekavano cele cislo";
inline constexpr const char* no_number = "na vstupu neni cele cislo";
inline constexpr const char* out_of_range = "cislo je mimo rozsah od -2147483648 do 2147483647";
inline constexpr const char* read_failed = "chyba pri cteni vstupu";
inline constexpr const char* write_failed = "nelze zapsat na standardni vystup";

// The page's module of all the programs, started under a name that is
// none of theirs.
inline constexpr const char* unknown_program = "neznamy program";

// In a Windows console window of the program's own, before it closes.
inline constexpr const char* press_enter = "Stisknete Enter pro zavreni okna.";

}  // namespace console::texts
