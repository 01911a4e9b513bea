// The drawn table of external influences and the help texts of its columns.
#include "pages/TableData.h"

#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "common/SymbolResources.h"
#include "platform/DeviceContext.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

// The angle for headings that run up a narrow column. Text drawn at this angle is anchored just
// above the foot of its band: y offset 63 over the line at 64, and 302 over the line at 304.
constexpr double kUpright = std::numbers::pi / 2;

constexpr std::int32_t kTitleTriplet = 6128;
constexpr std::int32_t kBookTriplet = 4871;
constexpr std::int32_t kRoomTriplet = 4874;
constexpr std::int32_t kNamesTriplet = 4877;
constexpr std::int32_t kAddIcon = 711;
constexpr std::int32_t kRemoveIcon = 712;

// The columns: the room column is 300 wide, the book column and the 19 influence columns 50.
constexpr std::int32_t kRoomColumnWidth = 300;
// Draw repeats this grid as plain offsets: the book column spans 300 to 350 from the left edge,
// and influence column k spans 350 + 50k to 400 + 50k. A changed width therefore also means
// changing 320, 368, 370, 375, 1215, 1255, 1261 and the x values in DrawWrappedName.
constexpr std::int32_t kColumnWidth = 50;
// A row's first field is the room name, so influence column k, counted from 0, shows field k + 1.
constexpr std::int32_t kInfluenceColumns = TableData::kFieldCount - 1;
// Counted as a field of the row, not as a column: it is influence column 8, spanning 750 to 800
// from the left edge.
constexpr std::int32_t kWrappedField = 9;
// Compared with the length of an upright line, so it limits height on the page; the name band is
// 304 - 64 = 240 high.
constexpr std::int32_t kWrapWidth = 200;

// The bands: the title, the article headings, the names, the codes, then the rows.
constexpr std::int32_t kTitleBand = 18;
constexpr std::int32_t kArticleBand = 64;
// HandleClick starts its add areas at the same 304, through its own constant in TableData.cpp; the
// two must change together.
constexpr std::int32_t kNameBand = 304;
// Repeated in TableData.cpp, where HandleClick turns a click's y into a row index. If the values
// differed, clicks would hit another row than the one drawn.
constexpr std::int32_t kRowsTop = 322;

// One entry for each influence column, in field order. Neighbouring columns may share an article,
// as columns 6 and 7 do with 2.10.8, so the entries can't serve as keys.
constexpr std::array<std::wstring_view, kInfluenceColumns> kArticles{
    L"2.10.2",  L"2.10.3",  L"2.10.4",  L"2.10.5",  L"2.10.6",  L"2.10.7",  L"2.10.8",
    L"2.10.8",  L"2.10.9",  L"2.10.10", L"2.10.11", L"2.10.12", L"2.10.13", L"2.10.14",
    L"2.10.15", L"2.10.16", L"2.10.17", L"7.102",   L"7.102"};

// Covers influence columns 0 to 16. The last two, gas and dust, have headings that depend on the
// language and are queued separately.
constexpr std::array<std::wstring_view, 17> kCodes{L"AA", L"AD", L"AE", L"AF", L"AG", L"AH", L"AK", L"AL", L"AM",
                                                   L"AN", L"BA", L"BB", L"BC", L"BD", L"BE", L"CA", L"CB"};

// By language column: Dutch, French, English.
constexpr std::array<std::wstring_view, 3> kGasCode{L"GAS", L"GAZ", L"GAS"};
constexpr std::array<std::wstring_view, 3> kDustCode{L"STOF", L"POUSS.", L"DUST"};
// An index into the language arrays. French is also singled out for its tighter line spacing in
// the wrapped name and for the x of its longer dust heading.
constexpr std::int32_t kFrench = 1;

// Text goes through the deferred queue rather than straight onto the device context, so Draw uses
// the context itself for lines, icons and measuring.
void Queue(std::int32_t x, std::int32_t y, double angle, bool bold, const std::wstring& text, std::int32_t tableIndex) {
    AddDeferredText(x, y, angle, bold, text, tableIndex, -1, -1, 0);
}

// Field k of a row: the text before the next ";"; empty when no ";" ends it.
std::wstring_view RowField(std::wstring_view row, std::int32_t k) {
    // Drops k fields from the front. For "-;4;1;" and k = 1 it removes "-;" and leaves "4;1;",
    // from which "4" is returned. A row with too few fields gives an empty result instead of an
    // error. The result points into the caller's text, which must outlive it.
    for (; k > 0; --k) {
        const std::size_t end = row.find(L';');
        if (end == std::wstring_view::npos) {
            return {};
        }
        row.remove_prefix(end + 1);
    }
    const std::size_t end = row.find(L';');
    // An unterminated tail counts as no field: "a;b" has field 0 "a" but an empty field 1. The
    // translated column names are read the same way, so their last name needs its ";" too.
    return end == std::wstring_view::npos ? std::wstring_view() : row.substr(0, end);
}

} // namespace

void TableData::Draw(std::int32_t tableIndex, bool printing, const platform::Rect& page, platform::DeviceContext& dc) {
    // Kept so that both exits can hand the context back as it came. The early exit restores only
    // the pen, because the brush has not been changed by then.
    const platform::Pen previousPen = dc.GetPen();
    const platform::Brush previousBrush = dc.GetBrush();
    dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
    if (state_ != 0) {
        dc.SetPen(previousPen);
        return;
    }
    const std::int32_t n = GetRowCount();
    std::int32_t left = page.left;
    std::int32_t top = page.top;
    std::int32_t right = page.right;
    // The lower edge of the last row: with page.top 0 and 10 rows, 322 + 180 = 502. Without rows
    // it coincides with the line under the codes.
    std::int32_t v = top + kRowsTop + kRowHeight * n;
    if (printing) {
        // With page.top 0, page.bottom 1000 and 10 rows, v is 502 and top becomes (1000 - 502) / 2
        // = 249, leaving 249 below the table as well. A table too tall for the page makes the
        // quotient negative, and the maximum then keeps it at the page's top. v must be computed
        // again because top may have moved.
        top = std::max(top, (page.bottom - v - top) / 2);
        v = top + kRowsTop + kRowHeight * n;
        left += 50;
        right -= 50;
    } else {
        // Takes the same 100 units off the width as the two printing margins together, so the
        // fixed column offsets suit both modes.
        right -= 100;
    }

    // With no brush the frame is only an outline, leaving whatever lies inside it untouched.
    dc.SetBrush(platform::Brush::Null());
    dc.Rectangle({left, top, right, v + 1});
    auto horizontal = [&](std::int32_t y) {
        dc.MoveTo(left, y);
        dc.LineTo(right, y);
    };
    horizontal(top + kTitleBand);
    horizontal(top + kArticleBand);
    horizontal(top + kNameBand);
    horizontal(top + kRowsTop);
    // Starts at 1 because the line above row 0 is already drawn at kRowsTop, and the frame closes
    // the last row.
    for (std::int32_t j = 1; j < n; ++j) {
        horizontal(top + kRowsTop + kRowHeight * j);
    }
    // Draws the left edge of the book column and of each influence column, 20 lines in all. They
    // start below the title band, so the title has the full width to itself.
    for (std::int32_t j = 0; j < TableData::kFieldCount; ++j) {
        const std::int32_t x = left + kRoomColumnWidth + kColumnWidth * j;
        dc.MoveTo(x, top + kTitleBand);
        dc.LineTo(x, v);
    }
    // HandleClick has no other source for the lower limit of its click areas, so they follow the
    // last drawing and not the current row count.
    tableBottom_ = v;

    // Used below as an unchecked index into the three-entry code arrays, so it has to lie between
    // 0 and 2.
    const std::int32_t language = CurrentLanguageColumn();
    const std::wstring title = LoadLanguageString(kTitleTriplet);
    // Measured in bold because it is queued in bold; another weight would put the centring off.
    const std::int32_t titleWidth = MeasureTextWidth(title, 0.0, true, dc, -1);
    Queue(left + (right - titleWidth - left) / 2, top + 3, 0.0, true, title, tableIndex);

    Queue(left + 320, top + 63, kUpright, true, LoadLanguageString(kBookTriplet) + L" 1", tableIndex);
    for (std::int32_t k = 0; k < kInfluenceColumns; ++k) {
        Queue(left + 370 + kColumnWidth * k, top + 63, kUpright, false,
              std::wstring(kArticles[static_cast<std::size_t>(k)]), tableIndex);
    }

    const std::wstring names = LoadLanguageString(kNamesTriplet);
    // Field 0 names the book column, which is why the influence names below are read from field k
    // + 1.
    Queue(left + 320, top + 302, kUpright, true, std::wstring(RowField(names, 0)), tableIndex);
    for (std::int32_t k = 0; k < kInfluenceColumns; ++k) {
        const std::wstring name(RowField(names, k + 1));
        if (k + 1 == kWrappedField) {
            DrawWrappedName(name, tableIndex, left, top, dc);
        } else {
            Queue(left + 370 + kColumnWidth * k, top + 302, kUpright, false, name, tableIndex);
        }
    }

    Queue(left + 125, top + 307, 0.0, true, LoadLanguageString(kRoomTriplet), tableIndex);
    for (std::size_t k = 0; k < kCodes.size(); ++k) {
        Queue(left + 368 + kColumnWidth * static_cast<std::int32_t>(k), top + 307, 0.0, false, std::wstring(kCodes[k]),
              tableIndex);
    }
    const auto column = static_cast<std::size_t>(language);
    // The words for gas and dust are longer than the two-letter codes, so they start further left
    // than the 368 + 50k pattern, which would give 1218 and 1268.
    Queue(left + 1215, top + 307, 0.0, false, std::wstring(kGasCode[column]), tableIndex);
    Queue(left + (language == kFrench ? 1255 : 1261), top + 307, 0.0, false, std::wstring(kDustCode[column]),
          tableIndex);

    // The same room test guards adding in HandleClick, so an add icon appears only where a click
    // on it can insert a row.
    if (!printing && tableBottom_ + kRowHeight < page.bottom) {
        // Loaded on first need, so a table that is only printed never loads them.
        if (!iconsLoaded_) {
            addIcon_ = LoadSymbolResource(kAddIcon);
            removeIcon_ = LoadSymbolResource(kRemoveIcon);
            iconsLoaded_ = true;
        }
        // One icon more than there are rows, since a row can go before each existing one or after
        // the last. Icon i sits in the band starting at 304 + 18i, which HandleClick maps to
        // insertion index i; icon 0 is therefore level with the codes. On screen, right + 25
        // equals page.right - 75, the left limit of the add area.
        for (std::int32_t i = 0; i <= n; ++i) {
            dc.Copy(right + 25, top + 306 + kRowHeight * i, addIcon_, platform::RasterOp::And);
        }
        // Level with the row it removes, half a step below nothing in the add column but one band
        // lower than add icon i. Here right + 55 equals page.right - 45, the left limit of the
        // remove area.
        for (std::int32_t i = 0; i < n; ++i) {
            dc.Copy(right + 55, top + 324 + kRowHeight * i, removeIcon_, platform::RasterOp::And);
        }
    }

    // Declared outside the loops so its buffer can be reused from field to field.
    std::wstring field;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::wstring_view row = rows_[static_cast<std::size_t>(i)];
        const std::int32_t y = top + 325 + kRowHeight * i;
        field = RowField(row, 0);
        Queue(left + 2, y, 0.0, false, field, tableIndex);
        for (std::int32_t k = 1; k < TableData::kFieldCount; ++k) {
            field = RowField(row, k);
            const std::int32_t width = MeasureTextWidth(field, 0.0, false, dc, -1);
            // Centres the class in its column: field 1 has its middle at 375, so a text 8 wide
            // starts at 371. The book column between 300 and 350 gets nothing from a row.
            Queue(left + 375 + kColumnWidth * (k - 1) - width / 2, y, 0.0, false, field, tableIndex);
        }
    }
    dc.SetBrush(previousBrush);
    dc.SetPen(previousPen);
}

// Fills a line word by word and starts a new one when the next word followed by a space would
// bring it to kWrapWidth. If such words measure 90 each, two make 180 and stay together, while a
// third would make 270 and opens the next line. The lines stand side by side within the one
// 50-wide column.
void TableData::DrawWrappedName(const std::wstring& name, std::int32_t tableIndex, std::int32_t left, std::int32_t top,
                                platform::DeviceContext& dc) const {
    const bool french = CurrentLanguageColumn() == kFrench;
    std::int32_t lineNumber = 0;
    std::wstring line;
    auto drawLine = [&] {
        // Lines advance to the right: French starts at 756, 770 and 784, so three fit before the
        // column ends at 800, while the wider spacing starts two, at 760 and 778.
        const std::int32_t x = french ? left + 756 + 14 * lineNumber : left + 760 + 18 * lineNumber;
        Queue(x, top + 302, kUpright, false, line, tableIndex);
        ++lineNumber;
        // Emptying the line here lets the caller append the next word straight away.
        line.clear();
    };
    std::size_t start = 0;
    for (std::size_t space = name.find(L' '); space != std::wstring::npos; space = name.find(L' ', start)) {
        // The word keeps its trailing space, so words can be joined without adding separators, and
        // the space counts in the measured width.
        const std::wstring_view word = std::wstring_view(name).substr(start, space - start + 1);
        // Every line takes at least one word, however wide: a wider word stands on a line of its own.
        if (!line.empty() && MeasureTextWidth(line + std::wstring(word), kUpright, false, dc, -1) >= kWrapWidth) {
            drawLine();
        }
        line += word;
        // Must move past the space before the loop searches again, as that search begins at start
        // and would otherwise find the same space forever.
        start = space + 1;
    }
    // What follows the last space, or the whole name when it has none, completes the final line,
    // which the loop never queues itself.
    line += std::wstring_view(name).substr(start);
    drawLine();
}

// Picks the field's lines in the current language and joins them with line breaks. Field 7 in
// English gives "1: Negligible", a break, then "2: Possibly".
std::wstring TableData::GetColumnHelpText(std::int32_t field) {
    using Lines = std::vector<std::wstring_view>;
    // An empty French list means that the Dutch lines serve every language; the English list is
    // not consulted for this.
    struct Help {
        Lines dutch, french, english;
    };
    // Indexed by row field, so the order must match the columns: room first, then the 19
    // influences. It is built on the first call and kept, and its views stay valid because they
    // point at string literals.
    static const std::array<Help, TableData::kFieldCount> kHelp{{
        {{L"De naam van het lokaal waarvoor de uitwendige invloedsfactoren van deze rij gelden."},
         {L"Le nom de la pièce à laquelle s'appliquent les facteurs d'influence externes de cette ligne."},
         {L"The name of the room to which the external influencing factors of this row apply."}},
        {{L"1: -60°C tot + 5°C", L"2: -40°C tot + 5°C", L"3: -25°C tot + 50°C", L"4: -5°C tot + 40°C",
          L"5: +5°C tot + 40°C", L"6: +50°C tot + 60°C", L"7: -15°C tot + 25°C", L"8: +5°C tot + 30°C"},
         {},
         {}},
        {{L"1: Verwaarloosbaar", L"2: Verticale neerslag van waterdruppels", L"3: Waterbesproeiing",
          L"4: Waterspatten uit alle richtingen", L"5: Waterstraal in alle richtingen", L"6: Inwerking van watergolven",
          L"7: Overstroming", L"8: Permanente onderdompeling"},
         {L"1: Négligeable", L"2: Précipitation verticale de gouttelettes d'eau", L"3: Pulvérisation d'eau",
          L"4: Éclaboussures d'eau de toutes les directions", L"5: Jet d'eau dans toutes les directions",
          L"6: Impact des vagues d'eau", L"7: Inondations", L"8: Immersion permanente"},
         {L"1: Negligible", L"2: Vertical precipitation of water droplets", L"3: Water spraying",
          L"4: Water splashes from all directions", L"5: Water jet in all directions", L"6: Impact of water waves",
          L"7: Flooding", L"8: Permanent immersion"}},
        {{L"1: Verwaarloosbaar", L"2: Kleine voorwerpen", L"3: Zeer kleine voorwerpen", L"4: Stof"},
         {L"1: Négligeable", L"2: Petits objets", L"3: Très petits objets", L"4: Poussière"},
         {L"1: Negligible", L"2: Small objects", L"3: Very small objects", L"4: Dust"}},
        {{L"1: Verwaarloosbaar", L"2: Van atmosferische oorsprong", L"3: Afwisselend en toevallig", L"4: Bestendig"},
         {L"1: Négligeable", L"2: D'origine atmosphérique", L"3: Alternatif et accidentel", L"4: Résistant"},
         {L"1: Negligible", L"2: Of atmospheric origin", L"3: Alternate and accidental", L"4: Resistant"}},
        {{L"1: Zwak", L"2: Middelmatig", L"3: Belangrijk", L"4: Zeer belangrijk"},
         {L"1: Faible", L"2: Moyen", L"3: Important", L"4: Très important"},
         {L"1: Weak", L"2: Medium", L"3: Important", L"4: Very important"}},
        {{L"1: Zwak", L"2: Middelmatig", L"3: Belangrijk"},
         {L"1: Faible", L"2: Moyen", L"3: Important"},
         {L"1: Weak", L"2: Medium", L"3: Important"}},
        {{L"1: Verwaarloosbaar", L"2: Mogelijk"},
         {L"1: Négligeable", L"2: Peut-être"},
         {L"1: Negligible", L"2: Possibly"}},
        {{L"1: Verwaarloosbaar", L"2: Mogelijk"},
         {L"1: Négligeable", L"2: Peut-être"},
         {L"1: Negligible", L"2: Possibly"}},
        {{L"1: Verwaarloosbaar", L"2: Zwerfstromen", L"3: Elektromagnetische stralingen", L"4: Ioniserende stralingen",
          L"5: Elektrostatische invloeden", L"6: Inductiestromen"},
         {L"1: Négligeable", L"2: Courants parasites", L"3: Rayonnement électromagnétique", L"4: Rayonnement ionisant",
          L"5: Influences électrostatiques", L"6: Courants d'induction"},
         {L"1: Negligible", L"2: Stray currents", L"3: Electromagnetic radiation", L"4: Ionizing radiation",
          L"5: Electrostatic influences", L"6: Induction currents"}},
        {{L"1: Verwaarloosbaar", L"2: Niet verwaarloosbaar door duur of intensiteit"},
         {L"1: Négligeable", L"2: Non négligeable en termes de durée ou d'intensité"},
         {L"1: Negligible", L"2: Not negligible by duration or intensity"}},
        {{L"1: Gewone", L"2:Kinderen", L"3: Gehandicapten", L"4:Gewaarschuwden", L"5: Bevoegden"},
         {L"1: Ordinaire", L"2: Enfants", L"3: Désactivé", L"4: Personnes notifiées", L"5: Personnes autorisées"},
         {L"1: Ordinary", L"2: Children", L"3: Disabled", L"4: Notified Persons", L"5: Authorized Persons"}},
        {{L"1: Droge huid -> maximale contactspanning 50V", L"2: Natte huid -> maximale contactspanning 25V",
          L"3: In water ondergedompelde huid -> maximale contactspanning 12V"},
         {L"1: Peau sèche -> tension de contact maximale 50V", L"2: Peau mouillée -> tension de contact maximale 25V",
          L"3: Peau immergée dans l'eau -> tension de contact maximale 12V"},
         {L"1: Dry skin -> maximum contact voltage 50V", L"2: Wet skin -> maximum contact voltage 25V",
          L"3: Water immersed skin -> maximum contact voltage 12V"}},
        {{L"1: Geen", L"2: Zwak", L"3: Veelvuldig", L"4: Voortdurend"},
         {L"1: Aucun", L"2: Faible", L"3: Fréquent", L"4: Constamment"},
         {L"1: None", L"2: Weak", L"3: Frequent", L"4: Constantly"}},
        {{L"1: Normaal", L"2: Lang", L"3: Normaal en overbezet", L"4: Lang en overbezet"},
         {L"1: Normal", L"2: Longue", L"3: Normal et surpeuplé", L"4: Longue et surpeuplé"},
         {L"1: Normal", L"2: Long", L"3: Normal and overcrowded", L"4: Long and overcrowded"}},
        {{L"1: Verwaarloosbaar", L"2: Brandgevaar", L"3: Ontploffingsgevaar",
          L"4: Gevaar voor bezoedeling van de opgeslagen of behandelde stoffen"},
         {L"1: Négligeable", L"2: Risque d'incendie", L"3: Risque d'explosion",
          L"4: Danger de contamination des matériaux stockés ou traités"},
         {L"1: Negligible", L"2: Fire hazard", L"3: Explosion hazard",
          L"4: Danger of contamination of the stored or treated materials"}},
        {{L"1: Niet brandbaar", L"2: Brandbaar"},
         {L"1: Non inflammable", L"2: Inflammable"},
         {L"1: Not flammable", L"2: Flammable"}},
        {{L"1: Verwaarloosbare risico’s", L"2: Verspreiding van het vuur", L"3: Bewegend", L"4: Instabiel of buigzaam"},
         {L"1: Risques négligeables", L"2: Propagation du feu", L"3: Déplacement", L"4: Instable ou flexible"},
         {L"1: Negligible risks", L"2: Spread of the fire", L"3: Moving", L"4: Unstable or flexible"}},
        {{L"0: Explosieve atmosfeer voortdurend of gedurende lange perioden",
          L"1: Explosieve atmosfeer af en toe aanwezig",
          L"2: Explosieve atmosfeer niet waarschijnlijk of van korte duur"},
         {L"0: Atmosphère explosive en continu ou pendant de longues périodes",
          L"1: Atmosphère explosive occasionnellement présente",
          L"2: Atmosphère explosive peu probable ou de courte durée"},
         {L"0: Explosive atmosphere continuously or for long periods", L"1: Explosive atmosphere occasionally present",
          L"2: Explosive atmosphere not likely or short-lived"}},
        {{L"20: Explosieve atmosfeer voortdurend of gedurende lange perioden",
          L"21: Explosieve atmosfeer af en toe aanwezig",
          L"22: Explosieve atmosfeer niet waarschijnlijk of van korte duur"},
         {L"20: Atmosphère explosive en continu ou pendant de longues périodes",
          L"21: Atmosphère explosive occasionnellement présente",
          L"22: Atmosphère explosive peu probable ou de courte durée"},
         {L"20: Explosive atmosphere continuously or for long periods",
          L"21: Explosive atmosphere occasionally present", L"22: Explosive atmosphere not likely or short-lived"}},
    }};
    // Checked before the lookup because the array access itself has no bounds check.
    if (field < 0 || field >= TableData::kFieldCount) {
        return {};
    }
    const Help& help = kHelp[static_cast<std::size_t>(field)];
    const std::int32_t language = CurrentLanguageColumn();
    // The temperature classes read the same in every language.
    const Lines& lines = language == 0 || help.french.empty() ? help.dutch
                         : language == kFrench                ? help.french
                                                              : help.english;
    std::wstring text;
    for (std::wstring_view line : lines) {
        // Puts a break before each line except the first, so the text does not end in an empty
        // line.
        if (!text.empty()) {
            text += L'\n';
        }
        text += line;
    }
    return text;
}
