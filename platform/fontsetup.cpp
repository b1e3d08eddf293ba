#include "platform/fontsetup.h"

#include "platform/logging.h"

#include <fontconfig/fontconfig.h>
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QSet>
#include <QString>
#include <QtEndian>
#include <optional>

namespace platform {

namespace {

// A TrueType face is a directory of tables, each named by four letters;
// their numbers are big-endian.
constexpr qsizetype TableDirectoryStart = 12;
constexpr qsizetype TableRecordSize = 16;

// Where the table of that name starts, when the face holds it with at
// least the length given.
std::optional<qsizetype> tableStart(const QByteArray& face, const char* name, qsizetype length) {
    if (face.size() < TableDirectoryStart) return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(face.constData());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int table = 0; table < tables; ++table) {
        const qsizetype record = TableDirectoryStart + table * TableRecordSize;
        if (record + TableRecordSize > face.size()) return std::nullopt;
        if (QByteArrayView(bytes + record, 4) != QByteArrayView(name)) continue;
        const qsizetype start = qFromBigEndian<quint32>(bytes + record + 8);
        if (qFromBigEndian<quint32>(bytes + record + 12) < length || start > face.size() - length)
            return std::nullopt;
        return start;
    }
    return std::nullopt;
}

// The marks that make a face bold: font configuration reads the weight
// class, FreeType the bold bit of the selection (or of the header's style
// when the face has no OS/2 table), and Qt thickens no face marked bold.
constexpr quint16 SemiboldWeightClass = 600;
struct BoldMark {
    const char* table;
    qsizetype length, field;
    quint16 bit;
};
constexpr BoldMark BoldBits[] = {
    {"OS/2", 64, 62, 0x20},  // fsSelection: bold
    {"head", 46, 44, 0x01},  // macStyle: bold
};
constexpr qsizetype WeightClassField = 4;

bool markAsSemibold(QByteArray& face) {
    const std::optional<qsizetype> os2 = tableStart(face, "OS/2", WeightClassField + 2);
    if (!os2) return false;
    auto* bytes = reinterpret_cast<uchar*>(face.data());
    qToBigEndian<quint16>(SemiboldWeightClass, bytes + *os2 + WeightClassField);
    for (const BoldMark& mark : BoldBits) {
        const std::optional<qsizetype> start = tableStart(face, mark.table, mark.length);
        if (!start) return false;
        uchar* field = bytes + *start + mark.field;
        qToBigEndian<quint16>(qFromBigEndian<quint16>(field) & ~mark.bit, field);
    }
    return true;
}

bool isType1(FcPattern* font) {
    FcChar8* format = nullptr;
    return FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
           qstrcmp(reinterpret_cast<const char*>(format), "Type 1") == 0;
}

// The families with faces both in Type 1 and in another format.
QSet<QString> familiesAlsoInType1(FcConfig* config) {
    FcPattern* everyFont = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet* fonts = FcFontList(config, everyFont, fields);
    QSet<QString> inType1, inOthers;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        (isType1(fonts->fonts[i]) ? inType1 : inOthers)
            .insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(everyFont);
    return inType1.intersect(inOthers);
}

void leaveOutType1Twins(FcConfig* config) {
    QString rejected;
    for (const QString& family : familiesAlsoInType1(config))
        rejected += QStringLiteral(
                        "<pattern><patelt name=\"family\"><string>%1</string></patelt>"
                        "<patelt name=\"fontformat\"><string>Type 1</string></patelt>"
                        "</pattern>")
                        .arg(family.toHtmlEscaped());
    if (rejected.isEmpty()) return;
    const QByteArray rules =
        QStringLiteral(
            "<fontconfig><selectfont><rejectfont>%1</rejectfont></selectfont></fontconfig>")
            .arg(rejected)
            .toUtf8();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()),
                                        FcFalse) ||
        !FcConfigBuildFonts(config))
        qCWarning(platformLog, "Type 1 faces stay beside their families' other faces");
}

}  // namespace

void readFontConfiguration() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return;
    leaveOutType1Twins(config);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the library keeps its own reference
}

// The library sets its current configuration atomically. Should Qt need
// fonts before this thread is done, it reads the library's own meanwhile,
// and takes this one when its database is built again, once faces are
// added to it.
std::shared_future<void> readFontConfigurationInBackground() {
    return std::async(std::launch::async, readFontConfiguration).share();
}

std::future<void> buildFontDatabaseInBackground(std::shared_future<void> configuration,
                                                std::function<void()> addFaces) {
    return std::async(std::launch::async, [configuration, addFaces = std::move(addFaces)] {
        configuration.wait();
        if (addFaces) addFaces();
        (void)QFontDatabase::families();
    });
}

void synthesizeBoldAtEverySize() { qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1"); }

bool addThinBoldFace(const QString& fileName) {
    QFile file(fileName);
    QByteArray face;
    if (file.open(QIODevice::ReadOnly)) face = file.readAll();
    if (!markAsSemibold(face) || QFontDatabase::addApplicationFontFromData(face) < 0) {
        qCWarning(platformLog, "%s holds no face to draw bold text with", qPrintable(fileName));
        return false;
    }
    return true;
}

}  // namespace platform
