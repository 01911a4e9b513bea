#pragma once

// The texts of the project's parts list (bill of materials) as the pages fill
// them. The drawing view's parts-list builder makes its category texts empty,
// hands the same texts and its include-unconnected flag to the counting
// operations of every distribution box, home-automation page and situation
// plan, in page order, and joins the texts into the list that the parts-list
// dialog shows.
//
// A parts text is a run of entries, each a key, a count and ";". The key is
// one or more fields, each followed by "_": the first names the component,
// the others are its specifications; values are written as they stand,
// nothing escaped. The count is a decimal integer ("%ld"). The dialog shows
// the text before the first "_" as the component, the text after the last "_"
// as the number, and the fields between with blanks for "_".
//
// How a page kind contributes (situation plans, boxes and home-automation
// pages alike):
// - Each counting operation is a member of the page class that takes the
//   category texts it fills by reference, in the order its builder step
//   hands them, and the include-unconnected flag. It answers true when it met
//   an element of its family that is not connected; such an element is
//   counted only with the flag set. It keeps no state and changes nothing on
//   the page.
// - It builds one key per element with the field writers below. Texts meant
//   for the user are in the user-interface language when the key is built:
//   a stored Dutch value through TranslateDutchText with the start id its
//   rule gives, a fixed label through LoadLanguageString; literal parts
//   ("kW_", "Type=?_", "R_") read the same in every language. An empty value
//   is written as its placeholder, never left out.
// - It counts the key with CountPart: 1 per element, or the element's own
//   count (sockets, panels, time switches of a box).
// - A kind that shortens its entries when its page is done (squeezing empty
//   fields, dropping a default field) puts every key in that shortened form
//   before counting it, and still shortens the whole text at the end. Keys
//   are found only as whole keys, so the same part counts into one row over
//   all pages, and a shortened key ("Deurbel_") never counts into a longer
//   one ("Deurbel_Met Flikkerlicht_").
//
// The contributions, per page and in the builder's order:
// - a box (BoxData): CountProtectionDeviceParts (5 texts), CountOtherComponentParts
//   (3 texts), CountSwitchParts (5 texts), each (texts..., includeUnconnected)
//   -> bool; CollectUnconnectedElements gathers the same elements for the view.
//   A box's time switches and internal dimmers are one CountPart each with
//   their number in the box.
// - a home-automation page (SELVData): AddSuppliesToPartsList (1 text) and
//   AddModulesToPartsList (10 texts), each (texts..., includeUnconnected) -> bool.
// - a situation plan (SituatieSchemaData): CountSwitchParts, CountPlugParts,
//   CountAccessoryParts (8 texts), CountOmvormerParts (2 texts),
//   CountAlarmParts (AlarmPartTexts), HasElementWithoutCircuit, CountTelecomParts.
// A page whose contributions answer true (or, for a situation plan,
// HasElementWithoutCircuit) is named in the builder's list of pages with
// unconnected elements.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The labels of the placeholders that stand for an empty value: the label
// and "=?_" ("Fabrikant=?_").
constexpr std::int32_t kManufacturerLabel = 5309;
constexpr std::int32_t kModelLabel = 5315;
constexpr std::int32_t kPowerLabel = 5546;
constexpr std::int32_t kSoundLevelLabel = 5306;

// The builder's record of the alarm equipment: one parts text per alarm kind,
// slots 0 to 35 in the slot order of the situation plans' alarm table.
struct AlarmPartTexts {
    static constexpr std::size_t kSlots = 36;
    std::array<std::wstring, kSlots> slots;
};

// Where the entry of exactly this key starts: at the start of the text or
// right after a ";", and followed by its count alone (no "_" before the
// entry's ";"). npos when the text has none.
std::size_t FindPartEntry(std::wstring_view text, std::wstring_view key);

// Counts delta more of the key: its entry's count grows by delta, or the key,
// the delta ("%ld") and ";" are appended.
void CountPart(std::wstring& text, std::wstring_view key, std::int32_t delta);
// The same with a count kept as text (a PV string's panel count): added as
// the decimal number it starts with (0 when it starts with none), or appended
// as it stands.
void CountPart(std::wstring& text, std::wstring_view key, std::wstring_view count);

// Every run of "_" becomes one "_": the empty fields of a key are gone.
void SqueezeEmptyFields(std::wstring& text);
// Replaces every occurrence of a text, left to right, not overlapping.
void ReplaceAllIn(std::wstring& text, std::wstring_view from, std::wstring_view to);

// --- field writers: each appends one field and its "_" to a key ---

// The value as it stands.
void AppendPartField(std::wstring& key, std::wstring_view value);
// The triplet's label in the user-interface language when the property
// holds, else only "_" (an empty field until the key is squeezed).
void AppendFlagField(std::wstring& key, bool holds, std::int32_t labelTriplet);
// The value followed by its unit, or the label of the triplet and "=?" when
// the value is empty.
void AppendValueField(std::wstring& key, std::wstring_view value, std::wstring_view unit, std::int32_t labelTriplet);
// The value followed by its unit, or "?" and the unit when the value is
// empty ("?kW_", "?P_").
void AppendUnitField(std::wstring& key, std::wstring_view value, std::wstring_view unit);
// The make and the model, with their placeholders.
void AppendMakeField(std::wstring& key, std::wstring_view make);
void AppendModelField(std::wstring& key, std::wstring_view model);
