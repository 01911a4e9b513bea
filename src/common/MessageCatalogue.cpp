/*
 * Turns a context and a number into a message in the user-interface language, then shows it, logs
 * it or does both. ShowMessage picks one of two constant tables, FindRow searches it for the row,
 * and BuildText joins the two parts of the row's text around whatever the row inserts. The row
 * then decides the route: a hidden row goes to the error log alone, the others go to a message
 * box, and file errors are also logged after the box. Nothing is kept between calls except the
 * language setting, which is read anew for each message.
 */
#include "common/MessageCatalogue.h"

#include "common/LanguageStrings.h"
#include "common/QuorvantelixErrorLog.h"
#include "common/SupportAddress.h"
#include "platform/UiServices.h"

namespace {

// The label handed to the log with a file error. It has to be the Dutch id of its triplet, because
// the language column is added to it: 5003 is Dutch, 5004 French and 5005 English. Naming 5004
// here would give a Dutch user the French label and a French user the English one.
constexpr std::int32_t kCriticalTriplet = 5003;
// The label handed to the log with a row that is not shown. Its triplet takes up ids 5000 to 5002
// and so ends right before the critical one; the two constants must stay three apart or they would
// share texts.
constexpr std::int32_t kWarningTriplet = 5000;
// The title of the message box, the same in the three languages and therefore kept here instead of
// in the string table.
const wchar_t* const kCaption = L"Quorvantelix";
// The file-error row of a file that could not be read.
constexpr std::int32_t kReadErrorNumber = 3;
// The log's own failures: their file-error messages are shown, never logged.
const wchar_t* const kErrorLogContext = L"QuorvantelixErrorLog";

// What a row puts at its insertion point, between the two parts of its text.
enum class Insert { None, Extra, SupportAddress, Triplet };

// A text in one language: the part before the insertion point and the part
// after it (empty for most rows).
struct Text {
    // The split exists because the inserted value does not stand at the same place in each
    // language. The QuestionDlg row shows it with 12 as the value: Dutch starts with words and
    // puts 12 after them, while French and English start with the 12 itself, so their first part
    // is the empty text. An empty part must be written as L"" and not as a null pointer, since
    // BuildText constructs a string from it without a check.
    const wchar_t* before;
    // The default lets a row give a single text per language. BuildText appends this part whatever
    // the row inserts, so it may be empty but not null. When it follows an inserted value, it has
    // to bring its own leading space or punctuation, as in L" characters. The entered value is
    // truncated.".
    const wchar_t* after = L"";
};

// One message, filled in by position in the tables below, so the order of the fields is part of
// the table format: moving or inserting a field shifts the meaning of the values in the rows. The
// trailing fields have defaults and most rows stop after the texts. A row that sets a late field
// must also write those before it, which is why some rows spell out Insert::None and 0 just to
// reach the last one. The pointers refer to string literals, so a row owns nothing.
struct Row {
    // The first half of the key, compared exactly and with case. The empty context is a key like
    // the others and no fallback: a number missing under "AttributeView" is not looked up among
    // the general rows. The file-error table leaves it empty throughout, since its rows serve
    // every caller's context.
    const wchar_t* context;
    // The second half of the key, unique only within its context: 1 is a forbidden symbol among
    // the general rows, the number of panels under "AttributeView" and a missing name under
    // "CConfigInputDlg". Callers pass these numbers, so a row keeps its number when others are
    // added or removed, and the gaps (the general rows have no 2 and no 16) must not be closed by
    // renumbering.
    std::int32_t number;
    // Indexed directly with the language column, so the order must match LanguageColumn: 0 for
    // "NL", 1 for "FR", 2 for any other code. All three entries have to be filled in. The compiler
    // accepts a row with fewer, but the entries left out get a null first part, which BuildText
    // would then read.
    Text texts[3]; // Dutch, French, English
    // Decides which source BuildText draws on between the two parts. With the default the parts
    // are simply joined, and an extra text given by the caller does not enter the message.
    Insert insert = Insert::None;
    // Read only when the row inserts a triplet; elsewhere the 0 is a filler. It names the Dutch
    // id, as in the rows with 5708 and 4793: under "FR" the text of 5708 + 1 = 5709 is inserted,
    // under "EN" that of 5710. An id in the middle of a triplet would put a word of another
    // language into the sentence.
    std::int32_t triplet = 0;
    // The four rows of the single-line diagram's missing data are only passed
    // to the log as warnings.
    bool shown = true;
};

// Short names for the two inserts that many rows use, to keep the table narrow. A row marked with
// this one depends on its caller: the sentence has a hole that only the extra text can fill.
constexpr Insert kExtra = Insert::Extra;
// Rows with this mark end the first part of each text in a colon and a space, so the address can
// follow directly. A new row of this kind needs the same ending, as nothing is put between the
// two.
constexpr Insert kAddress = Insert::SupportAddress;

// The general rows (empty context) and the rows of every context. The texts
// are kept exactly as the product has always shown them, typos included.
const Row kRows[] = {
    {L"",
     1,
     {{L"Dit symbool is niet toegelaten."}, {L"Ce symbole n'est pas autorisé."}, {L"This symbool is not allowed."}}},
    {L"",
     3,
     {{L"De waarde mag enkel nummers bevatten. Gelieve dit aan te passen."},
      {L"La valeur ne peut contenir que des chiffres. Veuillez ajuster cela."},
      {L"The value may only contain numbers. Please adjust this."}}},
    {L"",
     4,
     {{L"Een naam mag maximaal 50 karakters bevatten. Gelieve een andere naam in te vullen."},
      {L"Un nom peut contenir au maximum 50 caractères. Veuillez saisir un autre nom."},
      {L"Een naam can contain a maximum of 50 characters. Please enter another name."}}},
    {L"",
     5,
     {{L"Deze naam is al gebruikt. Gelieve een nieuwe unieke naam in te vullen."},
      {L"Ce nom a déjà été utilisé. Veuillez saisir un nouveau nom unique."},
      {L"This name has already been used. Please enter a new unique name."}}},
    {L"",
     6,
     {{L"Een project naam mag niet Quorvantelix zijn. Gelieve een andere naam in te vullen."},
      {L"Le nom du projet ne peut pas être Quorvantelix. Veuillez saisir un autre nom."},
      {L"The project name can not be Quorvantelix. Please fill in a different name."}}},
    {L"",
     7,
     {{L"Kan de nodige mappenstructuur niet aanmaken. Gelieve Quorvantelix Technical Services te contacteren voor "
       L"hulp: "},
      {L"Impossible de créer la structure de dossiers nécessaire. Veuillez contacter les Services Techniques de "
       L"Quorvantelix pour obtenir de l'aide: "},
      {L"Failed to create the necessary folder structure. Please contact Quorvantelix Technical Services for "
       L"assistance: "}},
     kAddress},
    {L"",
     8,
     {{L"De naam mag niet leeg zijn. Gelieve dit aan te passen."},
      {L"Le nom ne peut pas être vide. Veuillez ajuster cela."},
      {L"The name can not be empty. Please adjust."}}},
    {L"",
     9,
     {{L"Een e-mail adres moet zeker een @ en een . bevatten. Gelieve een correcte e-mail adres in te vullen."},
      {L"Une adresse e-mail doit contenir un . et un @. Veuillez saisir une adresse e-mail correcte."},
      {L"An e-mail address must contain a . and a @. Please enter a correct e-mail address."}}},
    {L"",
     10,
     {{L"De waarde mag niet leeg zijn. Gelieve dit aan te passen."},
      {L"La valeur ne peut pas être vide. Veuillez ajuster cela."},
      {L"The value can not be empty. Please adjust this. Please adjust this."}}},
    {L"", 11, {{L"Gedaan!"}, {L"Fini!"}, {L"Complete!"}}},
    {L"",
     12,
     {{L"De installatiehoogte moet bepaald zijn."},
      {L"La hauteur d'installation doit être définie."},
      {L"The installation height must be set."}}},
    {L"",
     13,
     {{L"Een project naam mag niet Demo zijn. Gelieve een andere naam in te vullen."},
      {L"Le nom du projet ne peut pas être Demo. Veuillez saisir un autre nom."},
      {L"The project name can not be Demo. Please fill in a different name."}}},
    {L"",
     14,
     {{L"De waarde mag niet \"true\" of \"false\" zijn. Gelieve dit aan te passen."},
      {L"La valeur ne doit pas être \"true\" ou \"false\" . Veuillez ajuster cela."},
      {L"The value may not be \"true\" or \"false\". Please adjust."}}},
    {L"",
     15,
     {{L"De maximale lengte van deze waarde is ", L" karakters. De ingegeven waarde wordt afgekapt."},
      {L"La longueur maximale de cette valeur est de ", L" caractères. La valeur saisie est tronquée."},
      {L"The maximum length of this value is ", L" characters. The entered value is truncated."}},
     kExtra},
    {L"",
     17,
     {{L"LET OP: Deze component is reeds geplaatst op een ontwerp waardoor de module breedte niet mee zal worden "
       L"aangepast. Gelieve dit zelf te verifiëren."},
      {L"REMARQUE: Ce composant est déjà placé sur un dessin afin que la module largeur ne sera pas ajustée. "
       L"Veuillez vérifier cela vous-même."},
      {L"NOTE: This component is already placed on a design so the width will not be adjusted accordingly. Please "
       L"verify this yourself."}}},

    {L"AttributeView",
     1,
     {{L"Het aantal panelen moet groter zijn dan 0 en kleiner dan 1000."},
      {L"Le nombre de panneaux doit être supérieur à 0 et inférieur à 1000."},
      {L"The number of panels must be greater than 0 and smaller than 1000."}}},
    {L"AttributeView",
     2,
     {{L"De lengte mag niet leeg zijn. Gelieve dit aan te passen."},
      {L"La longueur ne peut pas être vide. Veuillez ajuster cela."},
      {L"The length can not be empty. Please adjust."}}},
    {L"AttributeView",
     3,
     {{L"De ingegeven waarde is geen getal. Gelieve dit aan te passen."},
      {L"La valeur saisie n'est pas un nombre. Veuillez ajuster cela."},
      {L"The entered value is not a number. Please adjust."}}},
    {L"AttributeView",
     4,
     {{L"Het aantal buislampen moet groter zijn dan 0."},
      {L"Le nombre de tubes doit être supérieur à 0."},
      {L"The number of tubes must be greater than 0."}}},
    {L"AttributeView",
     5,
     {{L"De kortsluitstroom moet kleiner zijn dan 100."},
      {L"Le courant de court-circuit doit être inférieur à 100."},
      {L"The short circuit current must be smaller than 100."}}},
    {L"AttributeView",
     6,
     {{L"Deze naam mag geen \" (\" bevatten. Gelieve dit aan te passen."},
      {L"Ce nom ne peut pas contenir \" (\". Veuillez ajuster cela."},
      {L"This name cannot contain \" (\". Please adjust."}}},
    {L"AttributeView",
     8,
     {{L"diff is geen toegelaten naam van een verliesstroomschakelaar. Gelieve dit aan te passen."},
      {L"diff n'est pas un nom autorisé pour un interrupteur différentiel. Veuillez ajuster cela."},
      {L"diff is not an allowed name of an earth leakage circuit breaker. Please adjust."}}},
    {L"AttributeView",
     11,
     {{L"Het aantal ingangen of knoppen/uitgangen moet groter zijn dan 0 en kleiner dan 100."},
      {L"Le nombre d'entrées ou de boutons/sorties doit être supérieur à 0 et inférieur à 100."},
      {L"The number of inputs or buttons/outputs must be greater than 0 and smaller than 100."}}},
    {L"AttributeView",
     14,
     {{L"Het adres van een alarm component moet uniek. Gelieve dit aan te passen."},
      {L"L'adresse d'un composant d'alarme doit être unique. Veuillez ajuster cela."},
      {L"The address of an alarm component must be unique. Please adjust."}}},
    {L"AttributeView",
     15,
     {{L"De hoek moet groter dan of gelijk aan 0 en kleiner dan 360 graden zijn."},
      {L"L'angle doit être supérieur ou égal à 0 et inférieur à 360 degrés."},
      {L"The angle must be greater than or equal to 0 and less than 360 degrees."}}},
    {L"AttributeView",
     16,
     {{L"De hoek moet groter dan of gelijk aan 0 en kleiner dan 180 graden zijn."},
      {L"L'angle doit être supérieur ou égal à 0 et inférieur à 180 degrés."},
      {L"The angle must be greater than or equal to 0 and less than 180 degrees."}}},
    {L"AttributeView",
     17,
     {{L"Het type van telecom contactdoos moet bepaald zijn."},
      {L"Le type de prise télécom doit être défini."},
      {L"The type of telecom plug must be set."}}},
    {L"AttributeView",
     18,
     {{L"De tekstgrootte moet groter zijn dan 5 en kleiner dan 100."},
      {L"La taille du texte doit être supérieure à 5 et inférieure à 100."},
      {L"The text size must be greater than 5 and smaller than 100."}}},

    {L"BoxData",
     1,
     {{L"Er kunnen maximaal 702 automaten en smeltzekeringen toegevoegd worden aan een verdeelkast. Gelieve "
       L"Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Un maximum de 702 disjoncteurs automatiques et fusibles peuvent être ajoutés à un tableau de distribution. "
       L"Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de l'aide: "},
      {L"A maximum of 702 automatic switches and fuses can be added on a fuse box. Please contact Quorvantelix "
       L"Technical Services for assistance: "}},
     kAddress},
    {L"BoxData",
     2,
     {{L"Er kunnen maximaal 702 verliesstroomschakelaars toegevoegd worden aan een verdeelkast. Gelieve Quorvantelix "
       L"Technical Services te contacteren voor hulp: "},
      {L"Un maximum de 702 interrupteurs différentiels peuvent être ajoutés à un tableau de distribution. Veuillez "
       L"contacter les Services Techniques de Quorvantelix pour obtenir de l'aide: "},
      {L"A maximum of 702 earth leakage circuit breakers can be added on a fuse box. Please contact Quorvantelix "
       L"Technical Services for assistance: "}},
     kAddress},

    {L"Config",
     2,
     {{L"Een favoriete met deze waarden is al opgeslagen. Favorieten moeten uniek zijn."},
      {L"Un favori avec ces valeurs a déjà été enregistré. Les favoris doivent être uniques."},
      {L"A favorite with these values has already been saved. Favorites must be unique."}}},
    {L"Config",
     3,
     {{L"Deze naam is al gebruikt. Gelieve een nieuwe unieke naam in te vullen."},
      {L"Ce nom a déjà été utilisé. Veuillez saisir un nouveau nom unique."},
      {L"This name has already been used. Please enter a new unique name."}}},

    {L"CConfigInputDlg",
     1,
     {{L"Naam mag niet leeg zijn. Gelieve in te vullen."},
      {L"Le nom ne peut pas être vide. Veuillez compléter."},
      {L"Name can not be blank. Please fill in."}}},
    {L"CConfigInputDlg",
     2,
     {{L"Om E-Mails met update informatie te ontvangen, mag het E-Mail adres hierboven niet leeg zijn. Gelieve in te "
       L"vullen of het vakje voor het ontvangen van mails uit te vinken."},
      {L"Pour recevoir des E-Mails avec des informations de mise à jour, l'adresse E-Mail ci-dessus ne peut pas être "
       L"vide. Veuillez compléter ou décocher la case de réception des e-mails."},
      {L"To receive E-Mails with update information, the E-Mail address above must not be blank. Please fill in or "
       L"uncheck the receive mails checkbox."}}},
    {L"CConfigInputDlg",
     3,
     {{L"Straat mag niet leeg zijn. Gelieve in te vullen."},
      {L"La rue ne peut pas être vide. Veuillez compléter."},
      {L"Street can not be blank. Please fill in."}}},
    {L"CConfigInputDlg",
     4,
     {{L"Gemeente mag niet leeg zijn. Gelieve in te vullen."},
      {L"La commune ne peut pas être vide. Veuillez compléter."},
      {L"City can not be blank. Please fill in."}}},
    {L"CConfigInputDlg",
     5,
     {{L"Nr./Bus mag niet leeg zijn. Gelieve in te vullen."},
      {L"Le N°/Boîte ne peut pas être vide. Veuillez compléter."},
      {L"No./Bus can not be blank. Please fill in."}}},
    {L"CConfigInputDlg",
     6,
     {{L"Postcode mag niet leeg zijn. Gelieve in te vullen."},
      {L"Le code postal ne peut pas être vide. Veuillez compléter."},
      {L"Postal Code can not be blank. Please fill in."}}},

    {L"CAddInfoDlg",
     1,
     {{L"Project Naam mag niet leeg zijn. Gelieve in te vullen."},
      {L"Le Nom du Projet ne peut pas être vide. Veuillez compléter."},
      {L"Project Name can not be blank. Please fill in."}}},
    {L"CAddInfoDlg",
     6,
     {{L"Installatie Straat mag niet leeg zijn. Gelieve in te vullen."},
      {L"La Rue de l'Installation ne peut pas être vide. Veuillez compléter."},
      {L"Installation Street can not be blank. Please fill in."}}},
    {L"CAddInfoDlg",
     7,
     {{L"Installatie Gemeente mag niet leeg zijn. Gelieve in te vullen."},
      {L"La Commune de l'Installation ne peut pas être vide. Veuillez compléter."},
      {L"Installation City can not be blank. Please fill in."}}},
    {L"CAddInfoDlg",
     8,
     {{L"Installatie Nr./Bus mag niet leeg zijn. Gelieve in te vullen."},
      {L"Le N°/Boîte de l'Installation ne peut pas être vide. Veuillez compléter."},
      {L"Installation No./Bus can not be blank. Please fill in."}}},
    {L"CAddInfoDlg",
     9,
     {{L"Installatie Postcode mag niet leeg zijn. Gelieve in te vullen."},
      {L"Le Code Postal de l'Installation ne peut pas être vide. Veuillez compléter."},
      {L"Installation Postal Code can not be blank. Please fill in."}}},

    {L"CalibrateDlg",
     1,
     {{L"De waarde moet groter dan of gelijk zijn aan 1."},
      {L"La valeur doit être supérieure ou égale à 1."},
      {L"The value must be greater than or equal to 1."}}},

    {L"EendraadschemaManager",
     1,
     {{L"Er kan geen ééndraadschema gegenereerd worden want er is geen beveiligingscomponent aangesloten op de "
       L"tellerkast. U kan een beveiligingscomponent aansluiten op de tellerkast via de \"Stroomopwaarts Element\" "
       L"attribute van het beveiligingscomponent in de verdeelkast."},
      {L"Il n'est pas possible de générer un schéma unifilaire car aucun composants de sécurité n'est connecté au "
       L"coffret de comptage. Vous pouvez connecter un composant de sécurité au coffret de comptage via l'attribut "
       L"\"Élément en Amont\" du composant de sécurité dans le tableau de distribution."},
      {L"It is not possible to generate a one-wire diagram because no electrical safety component is connected to "
       L"the circuit breaker box. You can connect a safety component to the circuit breaker box via the \"Upstream "
       L"Element\" attribute of the safety component in the fuse box."}}},
    {L"EendraadschemaManager",
     2,
     {{L"Het eéndraadschema kan maximaal 50 pagina's bevatten."},
      {L"Le schéma unifilaire peut contenir jusqu’à 50 pages."},
      {L"The one-wire diagram can contain a maximum of 50 pages."}}},
    {L"EendraadschemaManager",
     3,
     {{L"LET OP: Het gecreëerde ééndraadschema heeft meer niveaus dan verwacht. Je kan voor elke fysieke verdeelkast "
       L"een aparte verdeelkast aanmaken in Quorvantelix."},
      {L"REMARQUE: Le schéma unifilaire créé a plus de niveaux que prévu. Vous pouvez créer une tableau de "
       L"distribution distincte dans Quorvantelix pour chaque tableaux de distribution physique."},
      {L"NOTE: The created one-wire diagram has more levels than expected. You can create a separate fuse box in "
       L"Quorvantelix for each physical fuse box."}}},
    {L"EendraadschemaManager",
     4,
     {{L"LET OP: Er zijn domotica componenten in het project die niet aangesloten zijn op een voeding. Deze zullen "
       L"niet getekend worden op het ééndraadschema."},
      {L"REMARQUE: Il y a des composant domotiques dans le projet qui ne sont pas connectés à une alimentation. "
       L"Ceux-ci ne seront pas dessinés sur le schéma unifilaire."},
      {L"NOTE: There are domotics components in the project that are not connected to a power supply. These will "
       L"not be drawn on the one-wire diagram."}}},
    {L"EendraadschemaManager",
     6,
     {{L"De Nominale Stroom van de hoofd-automaat is niet opgegeven."},
      {L"Le Courant Nominal du disjonteur automatique principale n'est pas spécifié."},
      {L"The Nominal Current of the main automatic switch is not specified."}},
     Insert::None,
     0,
     false},
    {L"EendraadschemaManager",
     7,
     {{L"", L" niet opgegeven of aanwezig."},
      {L"", L" non spécifié ou présent."},
      {L"", L" not specified or present."}},
     Insert::Triplet,
     5708,
     false},
    {L"EendraadschemaManager",
     8,
     {{L"De installatie is niet geaard of dit is niet opgegeven."},
      {L"L'installation n'est pas mise à la terre ou n'est pas spécifiée."},
      {L"The installation is not grounded or this information was not provided."}},
     Insert::None,
     0,
     false},
    {L"EendraadschemaManager",
     9,
     {{L"Er is geen spreidingsweerstand opgegeven."},
      {L"Aucune résistance de terre n'est spécifiée."},
      {L"No ground resistance is specified."}},
     Insert::None,
     0,
     false},

    {L"FileSelectManager",
     1,
     {{L"Mislukt: Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Échec: Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de l'aide: "},
      {L"Failed: Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},

    {L"InstallationDataDlg",
     1,
     {{L"Nominale Stroom mag enkel nummers bevatten met een maximale lengte van 3 karakters. Gelieve dit aan te "
       L"passen."},
      {L"Le Courant Nominal ne peut contenir que des chiffres avec une longueur maximale de 3 caractères. Veuillez "
       L"ajuster cela."},
      {L"Nominal Current may only contain numbers with a maximum length of 3 characters. Please adjust this."}}},
    {L"InstallationDataDlg",
     2,
     {{L"EAN moet 18 nummers bevatten. Gelieve dit aan te passen."},
      {L"L'EAN doit contenir 18 chiffres. Veuillez ajuster cela."},
      {L"EAN must contain 18 numbers. Please adjust."}}},
    {L"InstallationDataDlg",
     3,
     {{L"LET OP: Er kunnen maar 15 verdiepingen in een gebouw zijn. De waarden worden aangepast."},
      {L"REMARQUE: Il ne peut y avoir que 15 étages dans un immeuble. Les valeurs sont ajustées."},
      {L"NOTE: There can only be 15 floors in a building. The values are adjusted."}}},
    {L"InstallationDataDlg",
     5,
     {{L"Naam moet ingevuld zijn om een gebouw toe te voegen. Gelieve dit aan te passen."},
      {L"Le nom doit être rempli pour ajouter un immeuble. Veuillez ajuster cela."},
      {L"Name must be filled in to add a building. Please adjust this."}}},
    {L"InstallationDataDlg",
     6,
     {{L"De maximale lengte van een gebouwnaam is 15 karakters. Gelieve dit aan te passen."},
      {L"La longueur maximale d'un nom d'immeuble est de 15 caractères. Veuillez ajuster cela."},
      {L"The maximum length of a building name is 15 characters. Please adjust."}}},
    {L"InstallationDataDlg",
     8,
     {{L"De naam mag niet beginnen met -. Gelieve dit aan te passen."},
      {L"Le nom ne peut pas commencer par -. Veuillez ajuster cela."},
      {L"The name can not start with -. Please adjust."}}},
    {L"InstallationDataDlg",
     9,
     {{L"Er kunnen maximaal 10 gebouwen gedefinieerd worden."},
      {L"Un maximum de 10 immeubles peuvent être définis."},
      {L"A maximum of 10 buildings can be definied."}}},

    {L"CMainFrame",
     1,
     {{L"Kon het project niet exporteren. Gelieve na te kijken of de Windows tool tar.exe geïnstalleerd is of "
       L"Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible d'exporter le projet. Veuillez vérifier que l'outil Windows tar.exe est installé ou contacter les "
       L"Services Techniques de Quorvantelix pour obtenir de l'aide: "},
      {L"Could not export the project. Please verify that the Windows tool tar.exe is installed or contact "
       L"Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"CMainFrame",
     2,
     {{L"Kon het project niet importeren. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible d'importer le projet. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de "
       L"l'aide: "},
      {L"Could not import the project. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"CMainFrame",
     3,
     {{L"Er kunnen maximaal 26 grondplannen getekend worden."},
      {L"Un maximum de 26 plans d'étage peuvent être dessinés."},
      {L"A maximum of 26 floorplans can be drawn."}}},
    {L"CMainFrame",
     4,
     {{L"Een situatieschema is gebaseerd op een grondplan. Er moet dus minstens 1 grondplan aanwezig zijn in het "
       L"project om een situatieschema te kunnen tekenen."},
      {L"Un plan de position est basé sur un plan d'étage. Il doit donc y avoir au moins 1 plan d'étage dans le "
       L"projet pour pouvoir dessiner un plan de position."},
      {L"A situation diagram is based on a floorplan. There must be at least 1 floorplan in the project to be able "
       L"to draw a situation diagram."}}},
    {L"CMainFrame",
     5,
     {{L"Er kunnen maximaal 50 situatieschema's getekend worden."},
      {L"Un maximum de 50 plans de position peuvent être dessinés."},
      {L"A maximum of 50 situation diagrams can be drawn."}}},
    {L"CMainFrame",
     6,
     {{L"Er kunnen maximaal 15 verdeelkasten getekend worden."},
      {L"Un maximum de 15 tableaux de distribution peuvent être dessinés."},
      {L"A maximum of 15 fuse boxes can be drawn."}}},
    {L"CMainFrame",
     7,
     {{L"De handleiding is niet beschikbaar. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Le manuel n'est pas disponible. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de "
       L"l'aide: "},
      {L"The manual is not available. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"CMainFrame",
     8,
     {{L"Het teken _ mag niet gebruikt worden in je benaming. Gelieve dit aan te passen."},
      {L"Le signe _ ne peut pas être utilisé dans le nom. Veuillez ajuster cela."},
      {L"The sign _ may not be used in the name. Please adjust this."}}},
    {L"CMainFrame",
     9,
     {{L"De naam van een situatieschema moet een _ bevatten tussen de naam van het bijhorende grondplan en de naam "
       L"van de situatieschema."},
      {L"Le nom d'un plan de position doit contenir un _ entre le nom du plan d'étage associé et le nom du plan de "
       L"position."},
      {L"The name of a situation diagram must contain a _ between the name of the associated floorplan and the name "
       L"of the situation diagram."}}},
    {L"CMainFrame",
     10,
     {{L"Het grondplan waarop een situatieschema gebaseerd is kan niet gewijzigd worden."},
      {L"Le plan d'étage sur lequel un plan de position est basé ne peut pas être modifié."},
      {L"The floorplan on which a situation plan is based can not be changed."}}},
    {L"CMainFrame",
     11,
     {{L"Kan de positioneer toolbox niet creëren. Gelieve Quorvantelix Technical Services te contacteren voor hulp: ",
       L" "},
      {L"Impossible de créer la boîte à outils de positionnement. Veuillez contacter les Services Techniques de "
       L"Quorvantelix pour obtenir de l'aide: ",
       L" "},
      {L"Unable to create the positioning toolbox. Please contact Quorvantelix Technical Services for assistance: ",
       L" "}},
     kAddress},
    {L"CMainFrame",
     12,
     {{L"Er kunnen maximaal 15 tabellen gemaakt worden."},
      {L"Un maximum de 15 tables peuvent être créées."},
      {L"A maximum of 15 tables can be created."}}},
    {L"CMainFrame",
     13,
     {{L"Dit project is open in een andere Quorvantelix venster. Het is niet mogelijk om een open project te "
       L"exporteren."},
      {L"Ce projet est ouvert dans une autre fenêtre Quorvantelix. Il n'est pas possible d'exporter un projet "
       L"ouvert."},
      {L"This project is open in another Quorvantelix window. It is not possible to export an open project."}}},
    {L"CMainFrame",
     14,
     {{L"Dit project is open. Het is niet mogelijk om een open project te verwijderen."},
      {L"Ce projet est ouvert. Il n'est pas possible de supprimer un projet ouvert."},
      {L"This project is open. It is not possible to delete an open project."}}},
    {L"CMainFrame",
     15,
     {{L"Het gekozen project is reeds geopend. Het is niet mogelijk om 2 keer hetzelfde project te openen."},
      {L"Le projet sélectionné est déjà ouvert. Il n'est pas possible d'ouvrir 2 fois le même projet."},
      {L"The selected project is already open. It is not possible to open the same project twice."}}},
    {L"CMainFrame",
     16,
     {{L"Het is niet mogelijk om de backup te creëren. Gelieve te verifiëren dat de locatie ", L" bereikbaar is."},
      {L"Il n’est pas possible de créer le backup. Veuillez vérifier que l’emplacement ", L" est accessible."},
      {L"It is not possible to create the backup. Please verify that the location ", L" is reachable."}},
     kExtra},
    {L"CMainFrame",
     17,
     {{L"Kan het Demo Project niet laden. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible de charger le Projet Demo. Veuillez contacter les Services Techniques de Quorvantelix pour "
       L"obtenir de l'aide: "},
      {L"Can not load the Demo Project. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"CMainFrame",
     18,
     {{L"Formaat mag enkel nummers bevatten en moet groter dan of gelijk zijn aan 55% en kleiner dan of gelijk aan "
       L"100%. Gelieve dit aan te passen."},
      {L"Format ne peut contenir que des chiffres et doit être supérieur ou égal à 55% et inférieur ou égal à 100%. "
       L"Veuillez ajuster cela."},
      {L"Format must contain only numbers and must be greater than or equal to 55% and less than or equal to 100%. "
       L"Please adjust this."}}},
    {L"CMainFrame",
     19,
     {{L"Het is niet mogelijk om Formaat te vergroten tot ",
       L" omdat er dan componenten buiten het tekenveld zouden vallen."},
      {L"Il n'est pas possible d'augmenter Format à ",
       L" car les composants tomberaient alors en dehors de la zone de dessin."},
      {L"It is not possible to increase Format to ",
       L" because then components would fall outside of the drawing area."}},
     kExtra},
    {L"CMainFrame",
     20,
     {{L"Om een kabeltracé of blokschema te tekenen moet er minstens 1 gebouw gedefinieerd zijn (beschikbaar via de "
       L"Projectgegevens>Installatie knop op de Quorvantelix Home pagina)."},
      {L"Pour dessiner un tracé des câbles ou un schéma bloc, au moins 1 immeuble doit être défini (disponible via le "
       L"bouton Données du Projet>Installation sur la page Home de Quorvantelix)."},
      {L"To draw a cable route or a block diagram, at least 1 building must be defined (available via the Project "
       L"Data>Installation button on the Quorvantelix Home page)."}}},
    {L"CMainFrame",
     22,
     {{L"LET OP: Er is al een tellerkast aanwezig op een situatieschema in dit project. Elk Quorvantelix project kan "
       L"maar 1 tellerkast bevatten. Indien er ook 1 geplaatst wordt op dit situatieschema zal deze beschouwd worden "
       L"als dezelfde."},
      {L"REMARQUE: Un coffret de comptage est déjà présent sur un plan de position dans ce projet. Chaque projet "
       L"Quorvantelix ne peut contenir qu'1 coffret de comptage. Si 1 est également placé sur ce plan de position, il "
       L"sera considéré comme le même."},
      {L"NOTE: A circuit breaker box is already present on a situation diagram in this project. Each Quorvantelix "
       L"project can only contain 1 circuit breaker box. If 1 is also placed on this situation diagram it will be "
       L"considered the same."}}},
    {L"CMainFrame",
     23,
     {{L"Deze bewerking is niet mogelijk. Het gecreëerde ééndraadschema heeft zoveel niveaus dat de gevraagde "
       L"schaling niet mogelijk is."},
      {L"Cette opération n'est pas possible. Le schéma unifilaire créé a tellement de niveaux que la mise à l'échelle "
       L"demandée n'est pas possible."},
      {L"This operation is not possible. The created one-wire diagram has so many levels that the requested scaling "
       L"is not possible."}}},
    {L"CMainFrame",
     24,
     {{L"Weergave mag enkel nummers bevatten. Gelieve dit aan te passen."},
      {L"Affichage ne peut contenir que des chiffres. Veuillez ajuster cela."},
      {L"Display may only contain numbers. Please adjust this."}}},
    {L"CMainFrame",
     25,
     {{L"Kan het vooruitgaan venster niet creëren. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible de créer la fenêtre de progression. Veuillez contacter les Services Techniques de Quorvantelix "
       L"pour obtenir de l'aide: "},
      {L"Unable to create the progress window. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"CMainFrame",
     26,
     {{L"Deze kalibratie verandering is niet mogelijk omdat er dan componenten buiten het tekenveld zouden vallen."},
      {L"Ce changement de calibrage n'est pas possible car des composants tomberaient alors en dehors de la zone de "
       L"dessin."},
      {L"This calibration change is not possible because then components would fall outside of the drawing area."}}},
    {L"CMainFrame",
     27,
     {{L"Er kunnen maximaal 30 ontwerpen getekend worden."},
      {L"Un maximum de 30 dessins peuvent être dessinés."},
      {L"A maximum of 30 designs can be drawn."}}},

    {L"OntwerpInputDlg",
     1,
     {{L"Het aantal rijen moet groter zijn dan 0 en kleiner dan of gelijk aan 12."},
      {L"Le nombre de lignes doit être supérieur à 0 et inférieur ou égal à 12."},
      {L"The number of rows must be greater than 0 and smaller than or equal to 12."}}},
    {L"OntwerpInputDlg",
     2,
     {{L"De waarde moet groter zijn dan 0 en kleiner dan of gelijk aan 40."},
      {L"La valeur doit être supérieur à 0 et inférieur ou égal à 40."},
      {L"The value be greater than 0 and smaller than or equal to 40."}}},
    {L"OntwerpInputDlg",
     3,
     {{L"De labelhoogte moet groter zijn dan 14 en kleiner dan 100."},
      {L"Le hauteur de l’étiquette doit être supérieur à 14 et inférieur à 100."},
      {L"The label height must be greater than 14 and smaller than 100."}}},

    {L"TextDlg",
     1,
     {{L"Er zij al 50 favorieten opgeslagen. Gelieve eerst 1 te verwijderen via ", L"."},
      {L"50 favoris ont déjà été enregistrés. Veuillez d'abord supprimer 1 via ", L"."},
      {L"50 favorites have already been saved. Please delete 1 first via ", L"."}},
     Insert::Triplet,
     4793},

    {L"CQuorvantelixApp",
     1,
     {{L"Het is niet mogelijk Quorvantelix te starten vanuit de installatiemap. Gelieve op te starten via het Start "
       L"Menu of vanuit de zelf gekozen bestandslocatie."},
      {L"Il n'est pas possible de démarrer Quorvantelix à partir du dossier d'installation. Veuillez démarrer à partir "
       L"du Menu Démarrer ou de l'emplacement de fichier choisi."},
      {L"It is not possible to start Quorvantelix from the installation folder. Please start from the Start Menu or "
       L"from the chosen file location."}}},

    {L"CQuorvantelixView",
     1,
     {{L"Er zijn geen losse elementen."}, {L"Il n'y a pas d'éléments isolés."}, {L"There are no stray elements."}}},
    {L"CQuorvantelixView",
     2,
     {{L"Er zijn geen schema's om te printen."},
      {L"Il n'y a pas de plan à imprimer."},
      {L"There are no diagrams to print."}}},
    {L"CQuorvantelixView",
     3,
     {{L"Kan niet printen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible d'imprimer. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de l'aide: "},
      {L"Unable to print. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"CQuorvantelixView",
     4,
     {{L"Opgelet: Alle veranderingen aan het Demo project (ook opgeslagen veranderingen) zullen verloren gaan "
       L"wanneer het project wordt afgesloten."},
      {L"REMARQUE: Toutes les modifications du projet Demo (y compris les modifications enregistrées) seront perdues "
       L"à la fermeture du projet."},
      {L"NOTE: All changes in the Demo project (including saved changes) will be lost when the project is closed."}}},
    {L"CQuorvantelixView",
     5,
     {{L"Gebouwen mogen niet overlappen."},
      {L"Les immeubles ne doivent pas se chevaucher."},
      {L"Buildings can not overlap."}}},
    {L"CQuorvantelixView",
     6,
     {{L"Het gekozen bestand kon niet gelezen worden. Gelieve een achtergrond te selecteren uit een "
       L"afbeeldingsbestand (jpg, bmp, png, ...)."},
      {L"Le fichier choisi n'a pas pu être lu. Veuillez sélectionner un arrière-plan à partir d'un fichier image "
       L"(jpg, bmp, png, ...)."},
      {L"The chosen file could not be read. Please select a background from an image file (jpg, bmp, png, ...)."}}},
    {L"CQuorvantelixView",
     7,
     {{L"Het aantal TL moet minstens 1 zijn."},
      {L"Le nombre de TL doit être d'au moins 1."},
      {L"The number of TL must be at least 1."}}},
    {L"CQuorvantelixView",
     8,
     {{L"Kan deze situatieschema niet verwijderen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible de supprimer ce plan de position. Veuillez contacter les Services Techniques de Quorvantelix pour "
       L"obtenir de l'aide: "},
      {L"Impossible to delete this situation diagram. Please contact Quorvantelix Technical Services for "
       L"assistance: "}},
     kAddress},
    {L"CQuorvantelixView",
     9,
     {{L"Deze component is, samen met andere componenten, geschakelt na de transfo. Het is niet mogelijk om de "
       L"transfo van enkel deze component te veranderen."},
      {L"Ce composant est, avec d'autres composants, commuté après le transfo. Il n'est pas possible de changer le "
       L"transfo de ce seul composant."},
      {L"This component is switched after the transfo together with other components. It is not possible to change "
       L"the transfo of this component alone."}}},
    {L"CQuorvantelixView",
     11,
     {{L"Het toestel valt buiten het tekenveld en kan niet toegevoegd worden."},
      {L"L'appareil se trouve en dehors de la zone de dessin et ne peut pas être ajouté."},
      {L"The appliance is outside the drawing area and cannot be added."}}},
    {L"CQuorvantelixView",
     12,
     {{L"Er mogen niet meer dan 10 machines op 1 contactdoos geplaatst worden."},
      {L"Pas plus de 10 machines ne peuvent être placées sur 1 prise."},
      {L"No more than 10 machines may be placed on 1 plug."}}},
    {L"CQuorvantelixView",
     13,
     {{L"LET OP: ", L" componenten op de muur konden niet verplaatst worden doordat ze buiten het tekenveld vielen."},
      {L"REMARQUE: ",
       L" composants du mur n'ont pas pu être déplacés car ils se trouvaient en dehors de la zone de dessin."},
      {L"NOTE: ", L" components on the wall could not be moved because they fell outside the drawing area."}},
     kExtra},
    {L"CQuorvantelixView",
     14,
     {{L"LET OP: ",
       L" componenten op de muur zijn niet mee verplaatst doordat de muur te veel veranderd werd en dus beschouwd "
       L"wordt als een nieuwe muur."},
      {L"REMARQUE: ",
       L" composants sur le mur n’ont pas été déplacés parce que le mur a été trop changé et est donc considéré comme "
       L"un nouveau mur."},
      {L"NOTE: ",
       L" components on the wall have not been moved because the wall has been changed too much and is therefore "
       L"considered a new wall."}},
     kExtra},
    {L"CQuorvantelixView",
     15,
     {{L"LET OP: De gevraagde lengte past niet op het blad."},
      {L"REMARQUE: La longueur demandée ne tient pas sur la feuille."},
      {L"NOTE: The requested length does not fit on the page."}}},
    {L"CQuorvantelixView",
     16,
     {{L"Deze string is volzet. Gelieve een andere string to kiezen of het aantal zonnepanelen op deze string te "
       L"verhogen via de attributen."},
      {L"Ce string est plein. Veuillez choisir une autre string ou augmenter le nombre de panneaux solaires sur cette "
       L"string via les attributs."},
      {L"This string is full. Please choose a different string or increase the number of solar panels on this "
       L"string via the attributes."}}},
    {L"CQuorvantelixView",
     17,
     {{L"Deze omvormer is volzet. Gelieve een andere omvormer to kiezen of het aantal zonnepanelen op deze omvormer te "
       L"verhogen via de attributen."},
      {L"Ce onduleur est plein. Veuillez choisir une autre onduleur ou augmenter le nombre de panneaux solaires sur "
       L"cette onduleur via les attributs."},
      {L"This inverter is full. Please choose a different inverter or increase the number of solar panels on this "
       L"inverter via the attributes."}}},
    {L"CQuorvantelixView",
     18,
     {{L"Zonnepaneel ", L" kan niet op het blad."},
      {L"Panneau Solaire ", L" ne tient pas sur la feuille."},
      {L"Solar panel ", L" does not fit on the page."}},
     kExtra},
    {L"CQuorvantelixView",
     19,
     {{L"Er zijn niet genoeg lege plaatsen op het active ontwerp om de verandering te voltooien. Gelieve die op te "
       L"lossen vooraleer verder te gaan."},
      {L"Il n’y a pas assez de positions vides sur le dessin actif pour terminer la modification. Veuillez corriger "
       L"ce problème avant de continuer."},
      {L"There are not enough empty positions on the active design to complete the change. Please fix this before "
       L"continuing."}}},
    {L"CQuorvantelixView",
     20,
     {{L"Het is niet mogelijke om labels te printen als er geen componenten op het ontwerp geplaatst zijn."},
      {L"Il n’est pas possible d’imprimer des étiquettes si aucun composant n’est placé sur le dessin."},
      {L"It is not possible to print labels if no components are placed on the design."}}},
    {L"CQuorvantelixView",
     22,
     {{L"Deze identificatie is al gebruikt. Gelieve een nieuwe unieke identificatie in te vullen."},
      {L"Cette Identification a déjà été utilisée. Veuillez saisir une nouvelle Identification unique."},
      {L"This Identification has already been used. Please enter a new unique Identification."}}},
    {L"CQuorvantelixView",
     23,
     {{L"De tekst past niet op het tekenblad. Gelieve dit aan te passen."},
      {L"Le texte ne peut pas être sur la feuille de dessin. S’il vous plaît, changez ceci."},
      {L"The text doesn't be on the drawing sheet. Please change this."}}},
    // The pages an open left unread because their kind's page menu was full.
    {L"CQuorvantelixView",
     24,
     {{L"LET OP: niet alle pagina's van dit project werden geopend, want hun paginamenu is vol (",
       L"). Hun bestanden blijven ongewijzigd in de projectmap."},
      {L"REMARQUE: toutes les pages de ce projet n'ont pas été ouvertes, car leur menu de pages est plein (",
       L"). Leurs fichiers restent inchangés dans le dossier du projet."},
      {L"NOTE: not every page of this project was opened, because its page menu is full (",
       L"). Their files stay unchanged in the project folder."}},
     kExtra},

    {L"QuorvantelixErrorLog",
     1,
     {{L"Kan de Error Log niet openen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible d'ouvrir le fichier Error. Veuillez contacter les Services Techniques de Quorvantelix pour "
       L"obtenir de l'aide: "},
      {L"Can not open the Error file. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},

    {L"SolarPanel",
     1,
     {{L"Met de nieuwe waarde kan de zonnepaneel niet op het blad. Gelieve dit aan te passen."},
      {L"Avec la nouvelle valeur, le panneau solaire ne peut pas être placé sur la feuille. Veuillez ajuster cela."},
      {L"With the new value, the solar panel cannot be placed on the page. Please adjust this."}}},

    {L"AboutDlg",
     1,
     {{L"Gelieve QuorvantelixLog.txt, vanop de gekozen lokatie, te mailen naar Quorvantelix Technical Services: "},
      {L"Veuillez envoyer QuorvantelixLog.txt, depuis l'emplacement choisi, aux Services Techniques de Quorvantelix: "},
      {L"Please mail QuorvantelixLog.txt, from the chosen location, to Quorvantelix Technical Services: "}},
     kAddress},

    {L"QuestionDlg",
     1,
     {{L"Er kunnen geen ", L" zonnepanelen op deze lijn getekend worden. Gelieve een kleiner nummer in te geven."},
      {L"", L" panneaux solaires ne peuvent pas être dessinés sur cette ligne. Veuillez saisir un nombre plus petit."},
      {L"", L" solar panels can not be drawn on this line. Please enter a smaller number."}},
     kExtra},
};

// The file-error rows, reached with the file-error flag from any non-empty
// context: 1 close, 2 open, 3 read, 4 write, 5 copy.
const Row kFileErrorRows[] = {
    {L"",
     1,
     {{L"Kan het bestand niet sluiten. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible de fermer le fichier. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de "
       L"l'aide: "},
      {L"Can not close the file. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"",
     2,
     {{L"Kan het bestand niet openen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible d'ouvrir le fichier. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de "
       L"l'aide: "},
      {L"Can not open the file. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"",
     3,
     {{L"Kan het bestand niet lezen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible de lire le fichier. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de "
       L"l'aide: "},
      {L"Can not read the file. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"",
     4,
     {{L"Kan het bestand niet schrijven. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Échec de l'écriture du fichier. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de "
       L"l'aide: "},
      {L"Failed to write the file. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
    {L"",
     5,
     {{L"Kan het bestand niet kopiëren. Gelieve Quorvantelix Technical Services te contacteren voor hulp: "},
      {L"Impossible de copier le fichier. Veuillez contacter les Services Techniques de Quorvantelix pour obtenir de "
       L"l'aide: "},
      {L"Failed to copy the file. Please contact Quorvantelix Technical Services for assistance: "}},
     kAddress},
};

// Finds the row for a context and number, or null when there is none. The array is taken by
// reference so that its length comes from its type: both tables, though of different size, go
// through the same search, and a row added to either is covered without a count to update. The
// returned pointer leads into a constant table that lives as long as the program, so the caller
// neither frees it nor has to copy the row.
template <std::size_t N> const Row* FindRow(const Row (&rows)[N], const std::wstring& context, std::int32_t number) {
    for (const Row& row : rows) {
        // The number is compared first because that is a plain integer test which rules out most
        // rows before any text is looked at. The second test compares characters, not addresses,
        // since one side is a std::wstring; a context built at run time therefore matches as well
        // as a literal.
        if (row.number == number && context == row.context) {
            // The first match wins. If a pair of context and number were entered twice, the later
            // row could not be reached and its texts would not be shown, so check for an existing
            // number before adding a row.
            return &row;
        }
    }
    // Reached for an unknown context as well as for an unknown number in a known one; the result
    // does not tell the two apart. Callers have to test for null before they use the row.
    return nullptr;
}

// Caller's texts are appended as they are, never read as a pattern.
std::wstring BuildText(const Row& row, std::int32_t column, const std::wstring& extra) {
    // The column is used without a range check, so it has to be 0, 1 or 2. CurrentLanguageColumn
    // keeps to that by mapping every unknown language code to 2; a caller that takes its column
    // from elsewhere must give the same guarantee.
    const Text& text = row.texts[column];
    // The message is put together by appending, not with a format function. Table texts may
    // therefore contain a percent sign as it is, like the "55%" and "100%" in row 18 of
    // "CMainFrame"; passing them through a printf-style call would make those signs directives.
    std::wstring result = text.before;
    // Each value of Insert has its own case and there is no default, so a compiler that warns
    // about unhandled enumerators can point here when a new kind of insert is added. Without a
    // case, such a kind would behave like None and leave the value out of the sentence.
    switch (row.insert) {
    // Nothing comes between the parts, but the second one is still appended below.
    case Insert::None:
        break;
    case Insert::Extra:
        // Row 15 of the general rows with the extra text "50" gives, in English, "The maximum
        // length of this value is 50 characters. The entered value is truncated." The spaces
        // around the 50 come from the table, so the caller passes the bare value. An empty extra
        // text is not caught: the sentence would then have two spaces where the value belongs.
        result += extra;
        break;
    case Insert::SupportAddress:
        // This calls the function from SupportAddress.h. The enumerator of the same name does not
        // hide it, because Insert is a scoped enumeration and its values need the Insert:: prefix.
        // The address is requested while the message is being built and is not stored in the
        // table.
        result += SupportAddress();
        break;
    case Insert::Triplet:
        // Takes a term from the string table, so that the message uses the same word as the other
        // places that load the triplet. The term comes in the user-interface language, which is
        // also where ShowMessage gets its column, so term and sentence agree. In row 7 of
        // "EendraadschemaManager" the first part is empty and the term opens the sentence,
        // followed by " not specified or present."; if the triplet had no text, the message would
        // begin with that space.
        result += LoadLanguageString(row.triplet);
        break;
    }
    // Placed after the switch so that it holds for every kind of insert. For a row with a single
    // text per language this appends the empty default and changes nothing.
    result += text.after;
    return result;
}

} // namespace

// Context and number choose the message; fileError says that the number is one of the five file
// operations and not one of the context's own messages. The extra text has three uses: it fills
// the hole of a row marked kExtra, it names the file in the box of a read error, and it names the
// file in the log entry of a file error. For any other row it is dropped without notice. The
// function returns nothing, so a caller cannot learn whether a message was found.
void ShowMessage(std::wstring context, std::int32_t number, bool fileError, const std::wstring& extra) {
    // Read on each call and not kept, so a language changed in the settings applies from the next
    // message on. Before the settings have set a language the code is empty, which selects column
    // 2, English.
    std::int32_t column = CurrentLanguageColumn();
    // The flag counts only together with a context. The number 3 shows the difference: "Config"
    // with the flag means a file that could not be read, "Config" without it a name already in
    // use, and an empty context means a value that may only contain numbers, with or without the
    // flag. The result is kept because the naming of the file and the logging below depend on it
    // too.
    bool fileErrorRow = fileError && !context.empty();
    // The file-error rows are stored under the empty context, so that is what the search gets; the
    // caller's own context would match none of them. It is not lost, as it opens the log entry
    // further down. Searching the other table uses the caller's context unchanged.
    const Row* row = fileErrorRow ? FindRow(kFileErrorRows, L"", number) : FindRow(kRows, context, number);
    // An unknown message ends here with no box and no log entry. This happens, for example, for
    // number 1 under "Config", whose rows start at 2, for number 10 under "AttributeView",
    // although a general row 10 exists, and for a file error with a number above 5. When a new
    // call seems to do nothing, a mistyped context or number is the first thing to check.
    if (!row) {
        return;
    }
    // Built once, before the routes part, so that the box and the log carry the same wording. The
    // text is complete from here on and is not changed again; what the box or the log needs in
    // addition is joined to it at the place of use.
    std::wstring text = BuildText(*row, column, extra);
    // This test has to come before the message box, since the hidden rows must not interrupt the
    // user. It concerns the main table alone: the file-error rows leave the field at its default
    // and so go on to the box. Setting the field to false in another row moves that message to the
    // log without a change to its callers.
    if (!row->shown) {
        // The entry holds the text alone, without the context in front that a file error gets.
        // Both the text and the label are in the language in use at this moment, so a log can hold
        // entries in different languages after the setting has changed.
        QuorvantelixErrorLog::Write(text, LoadLanguageString(kWarningTriplet));
        // Keeps the rest of the function for messages that are shown; without it a hidden row
        // would be logged and then appear in a box as well.
        return;
    }
    // A read error tells the installer which file is damaged: its name, when
    // the caller gives it, stands on a line of its own below the text.
    const bool namesFile = fileErrorRow && number == kReadErrorNumber && !extra.empty();
    // The file name is joined to a temporary and not to the text itself, because the log entry
    // below puts the name in front: with a changed text the entry would hold the name twice and a
    // line break in the middle. For the other file errors (close, open, write and copy) the box
    // leaves the name out, even when the caller gave one. The warning icon is used for every
    // message, including the file errors that are logged under the critical label.
    platform::Ui().ShowMessageBox(kCaption, namesFile ? text + L"\n" + extra : text, platform::MessageIcon::Warning);
    // Shown messages that are not file errors stop here; they answer something the user did and
    // leave no entry. The second condition breaks a circle: if the log could not open or write its
    // own file and reported that through this function, logging the report would need the same
    // file again. The comparison is by content, so the context must be spelled exactly like the
    // constant.
    if (fileErrorRow && context != kErrorLogContext) {
        // A file error's extra text, when there is one, names the file: the
        // log says which file it was, before the text the box showed.
        const std::wstring file = extra.empty() ? std::wstring() : extra + L": ";
        // The parts are joined as context, file and text. For a read error in "Config" with the
        // extra text "config.cfg", the English entry starts "Config: config.cfg: Can not read the
        // file."; without an extra text it starts "Config: Can not read the file.", because the
        // separator belongs to the file part and disappears with it. Unlike the box, the entry
        // names the file for all five operations. The text includes the support address, as the
        // file-error rows all insert it.
        QuorvantelixErrorLog::Write(context + L": " + file + text, LoadLanguageString(kCriticalTriplet));
    }
}
