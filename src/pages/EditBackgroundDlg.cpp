/*
 * Runs one dialog in two modes: a paged, illustrated guide, or an editor that turns, crops,
 * lightens and saves a picture. Both modes share the same buttons and the maps of texts, enabled
 * and shown states that the accessors read back. The editor keeps two bitmaps, a base without
 * lightening and a working one; turning and cropping change both alike, so the slider can start
 * again from the base. Mouse positions and the crop rest on the scale and area that LayoutEditor
 * stores, so a layout has to come before them.
 */
#include "pages/EditBackgroundDlg.h"

#include "common/DialogTexts.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/WebServiceSettings.h"
#include "pages/GuidePictures.h"
#include "platform/Picture.h"
#include "platform/Process.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Texts = DialogTexts;

// A guide page's two texts, each a heading, a line break and the body.
struct GuideTexts {
    std::int32_t page;
    Texts step;
    Texts tip;
};

// The columns run Dutch, French, English, as in the other texts here, and In(column) picks one.
// ShowGuidePage puts this heading above the tip, so the tips in the table carry none.
constexpr Texts kTipHeading = {L"Tip:", L"Conseil:", L"Tip:"};

// Shared by pages 808 and 810, which both end at the one-wire diagram.
constexpr Texts kOneWireTip = {
    L"Klik met de muis op een component op het ééndraadschema om naar deze component op de andere schema's te "
    L"navigeren.",
    L"Cliquez sur un composant du schéma unifilaire pour y accéder dans les autres schémas.",
    L"Click on a component on the one-wire diagram to navigate to it on the other diagrams."};

// One row for each page from kFirstGuidePage to kLastGuidePage, found by its number and not by its
// position. A page in that range without a row would keep the texts of the page shown before it,
// because ShowGuidePage replaces them only when it finds a row.
const GuideTexts kGuidePages[] = {
    {805,
     {L"Stap 1:\nStel eerst uw verdeelkast samen. Plaats verliesstroomschakelaars, automatische schakelaars, "
      L"contactoren, ... op het tekenblad en verbind ze met de muis (of met de attributen). Je kan voor elke fysieke "
      L"verdeelkast een aparte verdeelkast aanmaken in Quorvantelix.",
      L"Étape 1:\nComposez d'abord votre tableau de distribution. Placez des interrupteurs différentiels, des "
      L"disjoncteurs, des contacteurs, ... sur la feuille de dessin et reliez-les avec la souris (ou avec les "
      L"attributs). Vous pouvez créer dans Quorvantelix un tableau distinct pour chaque tableau physique.",
      L"Step 1:\nFirst, create your fuse box. Place earth leakage circuit breakers, automatic switches, contactors, "
      L"... on the drawing sheet and connects them with the mouse (or with the attributes). You can create a separate "
      L"fuse box in Quorvantelix for each physical fuse box."},
     {L"Geef aan elk component een \"label\", dit maakt het later makkelijker.",
      L"Donnez à chaque composant un \"label\", cela facilitera la suite.",
      L"Give each component a \"label\", this makes it easier later. "}},
    {806,
     {L"Stap 2:\nTeken een grondplan. Dit grondplan zal dienen als basis voor het situatieschema. Je kan hier ook "
      L"een kabeltracé of een blokschema aanmaken.",
      L"Étape 2:\nDessinez un plan d'étage. Ce plan servira de base au schéma de situation. Vous pouvez aussi créer "
      L"ici un tracé de câbles ou un schéma de principe.",
      L"Step 2:\nDraw a floorplan. This floorplan will serve as the basis for the situation diagram. You can also "
      L"create a cable route or a block diagram here."},
     {L"Maak gebruik van de CTRL-toets om eenvoudige horizontale en verticale lijnen te tekenen.",
      L"Utilisez la touche CTRL pour dessiner simplement des lignes horizontales et verticales.",
      L"Use the CTRL key to draw horizontal and vertical lines simply."}},
    {807,
     {L"Stap 3:\nTeken je situatieschema. Plaats verlichtingspunten, schakelaars, stopcontacten, toestellen, ... en "
      L"ken ze toe aan een stroomkring. Geef ook alle kenmerken aan in de attributenlijst links.",
      L"Étape 3:\nDessinez votre schéma de situation. Placez des points lumineux, des interrupteurs, des prises, des "
      L"appareils, ... et attribuez-les à un circuit. Indiquez aussi toutes les caractéristiques dans la liste des "
      L"attributs à gauche.",
      L"Step 3:\nDraw your situation diagram. Place light points, switches, sockets, appliances, ... and assign them "
      L"to a circuit. Also set all attributes in the attribute list on the left."},
     {L"Maak gebruik van de CTRL-toets om verschillende componenten, in één keer, te selecteren en aan een kring toe "
      L"te kennen in de geselecteerde volgorde.",
      L"Utilisez la touche CTRL pour sélectionner plusieurs composants à la fois et les attribuer à un circuit dans "
      L"l'ordre de sélection.",
      L"Use the CTRL key to select several components at once and assign them to a circuit following the selected "
      L"sequence."}},
    {808,
     {L"Stap 4:\nUw ééndraadschema wordt volledig automatisch gecreëerd!",
      L"Étape 4:\nLe schéma unifilaire est créé entièrement automatiquement!",
      L"Step 4:\nThe one-wire diagram is created fully automatically!"},
     kOneWireTip},
    {809,
     {L"Domotica 1:\nPlaats domotica-modules op het tekenblad, beginnende met de voeding, en verbind deze met elkaar "
      L"met de muis (of met de attributen).",
      L"Domotique 1:\nPlacez les modules domotiques sur la feuille de dessin, en commençant par l'alimentation, et "
      L"reliez-les entre eux avec la souris (ou avec les attributs).",
      L"Domotics 1:\nPlace the domotics modules around the drawing sheet, starting with the power supply, and connect "
      L"them with the mouse (or with the attributes)."},
     {L"Geef aan elke module een \"label\", dit maakt het later makkelijker.",
      L"Donnez à chaque module un \"label\", cela facilitera la suite.",
      L"Give each module a \"label\", this makes it easier later."}},
    {810,
     {L"Domotica 2:\nNa het samenstellen van de domotica-verdeelkast en het situatieschema wordt het ééndraadschema "
      L"van je domoticainstallatie automatische gecreëerd. Dit kan dienstdoen als aansluitschema!",
      L"Domotique 2:\nAprès la composition du tableau domotique et du schéma de situation, le schéma unifilaire de "
      L"votre installation domotique est créé automatiquement. Il peut servir de schéma de raccordement!",
      L"Domotics 2:\nAfter assembling the domotics distribution box and the situation diagram, the one-wire diagram "
      L"of your domotics installation is automatically created. This diagram can serve as a wiring diagram!"},
     kOneWireTip},
};

// The guide's captions: the dialog, "Annuleren" and "Opslaan".
constexpr Texts kGuideCaption = {L"Aan de Slag", L"Démarrer", L"Getting Started"};
// Goes on the button that is Cancel in the editor, which is why OnCancel opens the video in guide
// mode.
constexpr Texts kVideoButton = {L"Introductiefilmpje", L"Vidéo d’Introduction", L"Introduction Video"};
constexpr Texts kCloseButton = {L"Sluiten", L"Fermer", L"Close"};

// The editor's captions: the dialog, "Roteren", "Bijsnijden", "Opslaan",
// "Annuleren", the brightness group, and the crop's own two captions.
constexpr Texts kEditorCaption = {L"Editeer Achtergrond", L"Modifier l'Arrière-Plan", L"Edit Background"};
constexpr Texts kRotateCaption = {L"Roteren", L"Tourner", L"Rotate"};
constexpr Texts kCropCaption = {L"Bijsnijden", L"Recadrer", L"Crop"};
constexpr Texts kSaveCaption = {L"Opslaan", L"Sauvegarder", L"Save"};
constexpr Texts kCancelCaption = {L"Annuleren", L"Annuler", L"Cancel"};
constexpr Texts kBrightnessCaption = {L"Helderheid", L"Luminosité", L"Brightness"};
// While a crop runs, this and the next caption take the place of kCropCaption and kCancelCaption
// on the same two buttons.
constexpr Texts kCropDoneCaption = {L"Bijsnijden Gedaan", L"Recadrer Terminé", L"Crop Done"};
constexpr Texts kCancelCropCaption = {L"Bijsnijden Annuleren", L"Annuler Recadrer", L"Cancel Crop"};

// Held as doubles so that the divisions and products with them keep their fractions; in whole
// numbers 1400 / 2800 would be 0.
constexpr double kWidth = EditBackgroundDlg::kFrameWidth;
constexpr double kHeight = EditBackgroundDlg::kFrameHeight;
constexpr platform::Rect kFrame{0, 0, EditBackgroundDlg::kFrameWidth, EditBackgroundDlg::kFrameHeight};

// The factor that fits an image into 1400 x 800; 0 for an empty one.
double FitFactor(const platform::Bitmap& image) {
    if (image.IsEmpty()) {
        return 0.0;
    }
    // The smaller ratio wins, so both sides fit and the proportions stay. A 2800 x 1000 image
    // gives min(0.5, 0.8) = 0.5 and becomes 1400 x 500; a 700 x 200 one gives 2 and is enlarged.
    return std::min(kWidth / image.Width(), kHeight / image.Height());
}

// The image made to fit 1400 x 800 again.
void FitAgain(CDisplayedBitmap& image) {
    // The source is copied first because the image is also the destination of the scaling.
    const CDisplayedBitmap turned = image;
    image.CreateScaledCopy(turned, FitFactor(turned), false, false);
}

// Straight-line distance with the fraction cut off: offsets of 20 and 22 give 29.7, so 29. The
// subtraction is done in doubles, where far-apart coordinates cannot overflow.
std::int32_t Distance(platform::Point a, platform::Point b) {
    return static_cast<std::int32_t>(std::hypot(double(a.x) - b.x, double(a.y) - b.y));
}

// Returns a pointer into the static table, or null when no row has the number.
const GuideTexts* FindGuidePage(std::int32_t page) {
    for (const auto& guidePage : kGuidePages) {
        if (guidePage.page == page) {
            return &guidePage;
        }
    }
    return nullptr;
}

} // namespace

EditBackgroundDlg::EditBackgroundDlg() = default;

EditBackgroundDlg::~EditBackgroundDlg() = default;

// Only stores the values; the picture is read later by OnInitDialog. Call it before DoModal, which
// branches on the mode.
void EditBackgroundDlg::SetFilesAndMode(const std::wstring& sourcePath, const std::wstring& targetPath,
                                        std::int32_t mode) {
    sourcePath_ = sourcePath;
    targetPath_ = targetPath;
    mode_ = mode;
}

platform::DialogResult EditBackgroundDlg::DoModal() {
    if (mode_ == kEditorMode) {
        // The picture is read before the window opens: one that cannot be
        // read has nothing to edit.
        OnInitDialog();
        if (pictureUnreadable_) {
            return platform::DialogResult::Cancel;
        }
    }
    const platform::DialogResult result = platform::Ui().ShowDialog(*this);
    // OnSaveButton lets the dialog end even when writing failed, so the result of the window alone
    // does not tell whether a file was saved.
    return saveFailed_ ? platform::DialogResult::Cancel : result;
}

void EditBackgroundDlg::OnInitDialog() {
    const std::int32_t column = DialogTextColumn();
    if (mode_ == kEditorMode) {
        if (!workingImage_.IsEmpty() || pictureUnreadable_) {
            return; // read once, by DoModal or the first skin that shows it
        }
        texts_[kCaption] = kEditorCaption.In(column);
        texts_[kBrightnessGroup] = kBrightnessCaption.In(column);
        // Also clears the cropping state and the grab handle, so the editor starts outside a crop.
        SetEditorCaptions(false);
        shown_[kStepText] = false;
        shown_[kTipText] = false;
        brightness_ = 100;
        std::optional<platform::Bitmap> picture = platform::LoadPicture(sourcePath_);
        pictureUnreadable_ = !picture || picture->IsEmpty();
        if (!pictureUnreadable_) {
            // The factor is above 0 here because empty pictures were sorted out above. Both
            // bitmaps start as the same fitted copy, and from then on only the working one is
            // lightened.
            const double factor = FitFactor(*picture);
            workingImage_.CreateScaledCopy(*picture, factor, false, false);
            baseImage_.CreateScaledCopy(*picture, factor, false, false);
        }
        return;
    }
    texts_[kCaption] = kGuideCaption.In(column);
    texts_[kRotateButton] = L"<<<";
    texts_[kCropButton] = L">>>";
    texts_[kCancelButton] = kVideoButton.In(column);
    texts_[kSaveButton] = kCloseButton.In(column);
    // The slider belongs to the editor. Controls without an entry in shown_ count as shown, so
    // just the exceptions are set.
    shown_[kBrightnessGroup] = false;
    shown_[kBrightnessTrackbar] = false;
    ShowGuidePage(kFirstGuidePage);
}

// Shows one page: its texts, its picture and the state of the two paging buttons. A number outside
// the range is clamped, so 804 shows 805.
void EditBackgroundDlg::ShowGuidePage(std::int32_t page) {
    guidePage_ = std::clamp(page, kFirstGuidePage, kLastGuidePage);
    const std::int32_t column = DialogTextColumn();
    if (const GuideTexts* texts = FindGuidePage(guidePage_)) {
        texts_[kStepText] = texts->step.In(column);
        texts_[kTipText] = std::wstring(kTipHeading.In(column)) + L"\n" + texts->tip.In(column);
    }
    auto picture = LoadGuidePicture(guidePage_);
    // A page whose picture cannot be loaded gets an empty bitmap; otherwise the picture of the
    // page before would stay under the new texts.
    workingImage_.Attach(picture ? std::move(*picture) : platform::Bitmap());
    // The first page has nothing before it and the last nothing after it, so at 805 only \">>>\"
    // works and at 810 only \"<<<\".
    enabled_[kRotateButton] = guidePage_ > kFirstGuidePage;
    enabled_[kCropButton] = guidePage_ < kLastGuidePage;
}

// Switches the editor into or out of a crop, not just its captions: it sets cropping_, locks
// turning and saving for the duration and drops the held handle. The bitmaps and the frame are
// left alone, so the caller sets or applies the frame itself.
void EditBackgroundDlg::SetEditorCaptions(bool cropping) {
    const std::int32_t column = DialogTextColumn();
    texts_[kRotateButton] = kRotateCaption.In(column);
    texts_[kCropButton] = (cropping ? kCropDoneCaption : kCropCaption).In(column);
    texts_[kCancelButton] = (cropping ? kCancelCropCaption : kCancelCaption).In(column);
    texts_[kSaveButton] = kSaveCaption.In(column);
    enabled_[kRotateButton] = !cropping;
    enabled_[kSaveButton] = !cropping;
    cropping_ = cropping;
    grabHandle_ = 0;
}

void EditBackgroundDlg::OnRotateButton() {
    if (mode_ == kGuideMode) {
        if (guidePage_ > kFirstGuidePage) {
            ShowGuidePage(guidePage_ - 1);
        }
        return;
    }
    if (cropping_ || workingImage_.IsEmpty()) {
        return;
    }
    // Both bitmaps are turned; if the base were left out, the next move of the slider would bring
    // back the unturned picture.
    for (CDisplayedBitmap* image : {&workingImage_, &baseImage_}) {
        const CDisplayedBitmap upright = *image;
        image->CreateRotatedCopy(upright, std::numbers::pi / 2);
        // A quarter turn swaps the sides, so a picture that filled the width may now be too high.
        // One of 1400 x 700 becomes about 700 x 1400 and is scaled by 800 / 1400 to about 400 x
        // 800.
        FitAgain(*image);
    }
}

void EditBackgroundDlg::OnCropButton() {
    if (mode_ == kGuideMode) {
        if (guidePage_ < kLastGuidePage) {
            ShowGuidePage(guidePage_ + 1);
        }
        return;
    }
    if (!cropping_) {
        SetEditorCaptions(true);
        // The frame is measured in pixels of the picture as shown, hence the scale of the last
        // layout. At scale 0.5 the picture is 700 x 400 and the frame starts as 25, 25, 675, 375.
        const auto w = static_cast<std::int32_t>(scale_ * kWidth);
        const auto h = static_cast<std::int32_t>(scale_ * kHeight);
        cropFrame_ = {25, 25, w - 25, h - 25};
        return;
    }
    EndCrop();
}

// Leaves crop mode first, so the buttons return to normal even when there is nothing to cut.
void EditBackgroundDlg::EndCrop() {
    SetEditorCaptions(false);
    // Dragging may pull an edge past the opposite one, so the sides are put in order before the
    // frame is tested and used.
    platform::Rect part{std::min(cropFrame_.left, cropFrame_.right), std::min(cropFrame_.top, cropFrame_.bottom),
                        std::max(cropFrame_.left, cropFrame_.right), std::max(cropFrame_.top, cropFrame_.bottom)};
    if (part.IsEmpty() || scale_ <= 0.0 || workingImage_.IsEmpty()) {
        return; // a frame with nothing inside keeps the picture
    }
    // Repeats on each bitmap what the screen shows, centred in the full frame and scaled, so that
    // the crop frame's coordinates fit it directly. At scale 0.5 the frame 25, 25, 675, 375 cuts
    // out 650 x 350, which FitAgain enlarges to about 1400 x 754.
    for (CDisplayedBitmap* image : {&workingImage_, &baseImage_}) {
        CDisplayedBitmap shown;
        shown.CreateCenteredCopy(*image, kFrame);
        CDisplayedBitmap stretched;
        stretched.CreateScaledCopy(shown, scale_, false, false);
        image->CreateCroppedCopy(stretched, part);
        FitAgain(*image);
    }
}

bool EditBackgroundDlg::OnCancel() {
    if (mode_ == kGuideMode) {
        // Whether the browser started makes no difference here: the guide stays open either way.
        OpenInBrowser(platform::ToUtf8(WebServiceSettings::Current().introductionVideo));
        return false;
    }
    if (cropping_) {
        // Nothing was cut yet, since the bitmaps change only in EndCrop, so leaving the mode is
        // enough to give the crop up.
        SetEditorCaptions(false);
        return false;
    }
    return true;
}

bool EditBackgroundDlg::OnSaveButton() {
    if (mode_ != kEditorMode) {
        return true;
    }
    // The button is disabled during a crop, and this keeps any other way in from saving a picture
    // whose crop is still open.
    if (cropping_) {
        return false;
    }
    // Centring in the full frame gives the file its fixed size whatever the picture's proportions.
    // It starts from the working bitmap, so the lightening is saved, while the grid of
    // DisplayedImage is not.
    CDisplayedBitmap background;
    background.CreateCenteredCopy(workingImage_, kFrame);
    // SavePicture writes beside the target and renames: a failed save leaves
    // whatever was there, and is reported as any write failure.
    saveFailed_ = background.IsEmpty() || !platform::SavePicture(background, targetPath_, platform::PictureFormat::Bmp);
    // The message is shown while the dialog is still open; true then ends it, and DoModal turns
    // the outcome into Cancel.
    if (saveFailed_) {
        ShowMessage(L"EditBackgroundDlg", 4, true, targetPath_);
    }
    return true;
}

// Starts from the base each time, so moving the slider from 50 to 40 gives 40 and not a fade on
// top of a fade, and going back to 100 restores the picture.
void EditBackgroundDlg::OnBrightness(std::int32_t position) {
    if (mode_ != kEditorMode || baseImage_.IsEmpty()) {
        return;
    }
    // Positions outside 0 to 100 are clamped, which keeps alpha between 0 and 255. Position 50
    // gives 127.5, rounded to 128.
    brightness_ = std::clamp(position, 0, 100);
    // Rounded, so that the top of the slider is the picture unchanged.
    const auto alpha = static_cast<std::int32_t>(std::lround(brightness_ * 255.0 / 100.0));
    CDisplayedBitmap faded;
    faded.CreateFadedCopy(baseImage_, alpha);
    workingImage_.CreateScaledCopy(faded, FitFactor(faded), false, false);
}

// Takes the margin around the centred picture off a client position. The result is not clamped: a
// position left of or above the picture gives negative coordinates. It needs the scale and area of
// a previous LayoutEditor call.
platform::Point EditBackgroundDlg::PicturePoint(platform::Point client) const {
    auto offset = [](double areaSize, double shownSize) {
        const auto o = static_cast<std::int32_t>((areaSize - shownSize) / 2);
        // The same as the minimum of 10 that LayoutEditor applies to x and y; the two must agree,
        // or the frame would lie beside the mouse. With an area 1000 wide at scale 0.5 the margin
        // is (1000 - 700) / 2 = 150, and client x 200 becomes 50.
        return o < 11 ? 10 : o;
    };
    const std::int32_t ox = offset(pictureArea_.Width(), scale_ * kWidth);
    const std::int32_t oy = offset(pictureArea_.Height(), scale_ * kHeight);
    return {client.x - ox, client.y - oy};
}

void EditBackgroundDlg::OnLeftButtonDown(platform::Point client) {
    if (!cropping_) {
        return;
    }
    const platform::Point p = PicturePoint(client);
    const platform::Rect& f = cropFrame_;
    // Handles run from the top-left corner down and round: odd numbers are corners, even ones the
    // edges between them. OnMouseMove relies on the same numbering.
    const struct {
        platform::Point corner;
        std::int32_t handle;
    } corners[] = {{{f.left, f.top}, 1}, {{f.left, f.bottom}, 3}, {{f.right, f.bottom}, 5}, {{f.right, f.top}, 7}};
    // Corners are tried before edges, because a point near a corner is also near two edges and
    // would otherwise move just one of them.
    for (const auto& c : corners) {
        if (Distance(p, c.corner) < 30) {
            grabHandle_ = c.handle;
            return;
        }
    }
    // Only one coordinate is compared, so the whole line through the edge counts. When several
    // edges are within reach, the order left, bottom, right, top decides.
    if (std::abs(p.x - f.left) <= 29) {
        grabHandle_ = 2;
    } else if (std::abs(p.y - f.bottom) <= 29) {
        grabHandle_ = 4;
    } else if (std::abs(p.x - f.right) <= 29) {
        grabHandle_ = 6;
    } else if (std::abs(p.y - f.top) <= 29) {
        grabHandle_ = 8;
    } else {
        grabHandle_ = 0;
    }
}

// Puts the held corner or edge right at the mouse position. The handle outlives the release of the
// button, so the button state is tested too; the next press picks anew.
void EditBackgroundDlg::OnMouseMove(platform::Point client, bool leftButtonDown) {
    if (!cropping_ || !leftButtonDown || grabHandle_ == 0) {
        return;
    }
    const platform::Point p = PicturePoint(client);
    // A reference, so the cases below change the frame itself. Edges may cross here; EndCrop puts
    // them in order.
    platform::Rect& f = cropFrame_;
    switch (grabHandle_) {
    case 1:
        f.left = p.x;
        f.top = p.y;
        break;
    case 2:
        f.left = p.x;
        break;
    case 3:
        f.left = p.x;
        f.bottom = p.y;
        break;
    case 4:
        f.bottom = p.y;
        break;
    case 5:
        f.right = p.x;
        f.bottom = p.y;
        break;
    case 6:
        f.right = p.x;
        break;
    case 7:
        f.right = p.x;
        f.top = p.y;
        break;
    case 8:
        f.top = p.y;
        break;
    default:
        break;
    }
}

platform::Bitmap EditBackgroundDlg::DisplayedImage() const {
    if (mode_ != kEditorMode) {
        return workingImage_;
    }
    // The grid is drawn on a separate copy, so it reaches neither the working bitmap nor the saved
    // file.
    CDisplayedBitmap shown;
    shown.CreateCenteredCopy(workingImage_, kFrame);
    shown.DrawGrid();
    return shown;
}

// Fits the picture between margins of 10 and a strip of one and a half button heights at the
// bottom. A client area of 1020 x 440 with buttons of 20 leaves 1000 x 400, so the scale is
// min(0.5, 0.71) = 0.5 and the picture goes to 150, 10, 850, 410.
EditBackgroundDlg::Layout EditBackgroundDlg::LayoutEditor(std::int32_t clientWidth, std::int32_t clientHeight,
                                                          std::int32_t buttonHeight) {
    platform::Rect area{10, 10, clientWidth - 10, clientHeight - static_cast<std::int32_t>(1.5 * buttonHeight)};
    const double g = area.Height();
    const double w = clientWidth - 20;
    Layout layout;
    // A window too small for the margins gives a negative size; the scale then stops at 0, and
    // EndCrop refuses to cut.
    layout.scale = std::max(0.0, std::min(g / kHeight, w / kWidth));
    const std::int32_t x = std::max(static_cast<std::int32_t>((w - layout.scale * kWidth) / 2), 10);
    const std::int32_t y = std::max(static_cast<std::int32_t>((g - layout.scale * kHeight) / 2), 10);
    layout.picture = {x, y, x + static_cast<std::int32_t>(layout.scale * kWidth),
                      y + static_cast<std::int32_t>(layout.scale * kHeight)};
    // Kept for PicturePoint and the crop. A resize during a crop changes the scale but not the
    // frame, which stays in the pixels of the earlier layout.
    scale_ = layout.scale;
    pictureArea_ = area;
    return layout;
}

bool EditBackgroundDlg::OpenInBrowser(const std::string& url) {
    // Handed over as one argument to the desktop's opener, never through a shell.
    return platform::OpenUrlWithDesktop(url).Started();
}

// Places the picture below the step text and left of the tip, at a fixed left margin and centred
// in height. With a client area of 1000 x 510, step text 65, tip 100 and buttons 20, the space is
// 865 x 400, the scale 0.5 and the picture 15, 80, 715, 480. Unlike LayoutEditor it stores
// nothing.
EditBackgroundDlg::Layout EditBackgroundDlg::LayoutGuide(std::int32_t clientWidth, std::int32_t clientHeight,
                                                         std::int32_t stepTextHeight, std::int32_t tipTextWidth,
                                                         std::int32_t buttonHeight) const {
    platform::Rect area{0, 0, clientWidth, clientHeight};
    area.left += 15;
    area.top += stepTextHeight + 15;
    area.right -= static_cast<std::int32_t>(1.2 * tipTextWidth);
    area.bottom -= static_cast<std::int32_t>(1.5 * buttonHeight);
    Layout layout;
    const double g = area.Height();
    layout.scale = std::max(0.0, std::min(g / kFrameHeight, static_cast<double>(area.Width()) / kFrameWidth));
    const std::int32_t x = 15;
    const std::int32_t y =
        stepTextHeight + 15 + std::max(static_cast<std::int32_t>((g - layout.scale * kFrameHeight) / 2), 0);
    layout.picture = {x, y, x + static_cast<std::int32_t>(layout.scale * kFrameWidth),
                      y + static_cast<std::int32_t>(layout.scale * kFrameHeight)};
    return layout;
}

// A control that was given no text yields an empty string.
std::wstring EditBackgroundDlg::Text(Control control) const {
    auto it = texts_.find(control);
    return it == texts_.end() ? std::wstring() : it->second;
}

// A control without an entry counts as enabled, so only those that were switched at some time are
// in the map. IsShown follows the same rule.
bool EditBackgroundDlg::IsEnabled(Control control) const {
    auto it = enabled_.find(control);
    return it == enabled_.end() || it->second;
}

bool EditBackgroundDlg::IsShown(Control control) const {
    auto it = shown_.find(control);
    return it == shown_.end() || it->second;
}
