#pragma once
// The Flash movie control: it plays an SWF file with the Ruffle web player,
// a page of ours in a web engine view (platform/webengine.h) that embeds
// Ruffle and the movie, all from local files. The engine starts only when
// the control is first given a movie that exists.
//
// The properties take effect together when the movie loads, so they can be
// set in any order after the movie. What Ruffle cannot do is kept and
// answered as set, without effect: Loop (Ruffle always repeats a movie's
// frames), FrameNum (it always starts at the first frame), and the movie's
// variables (SetVariable does nothing, GetVariable gives "").
//
// The page reaches nothing but Ruffle's own files and the movie: nothing a
// movie does can make the program open another file or a web address.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace platform {

class WebEngineView;
struct WebRequest;

// The window class the presentation's context-menu lock knows Flash
// controls by.
inline constexpr char FlashWindowClass[] = "MacromediaFlashPlayerActiveX";

class FlashControl : public QWidget {
    Q_OBJECT
public:
    // ruffleFolder: where Ruffle's files are, ending with "/".
    explicit FlashControl(const QString& ruffleFolder, QWidget* parent = nullptr);
    ~FlashControl() override;

    // How the movie fills the control: 0 whole and in proportion, 1 filling
    // it in proportion (cut to fit), 2 exactly (stretched), 3 unscaled.
    void setScaleMode(int mode);
    // The movie's full path (either separator; letter case resolved on
    // disk). False, with the empty state shown, when no file is there.
    bool setMovie(const QString& path);
    void setLoop(bool loop) { loop_ = loop; }
    // The full context menu (true) or Ruffle's short one.
    void setMenu(bool full);
    // 0xRRGGBB; replaces the movie's own background colour.
    void setBackgroundColor(int rgb);
    void setFrameNum(int frame) { frameNum_ = frame; }
    // 0 low, 1 high.
    void setQuality(int quality);
    bool loop() const { return loop_; }
    int frameNum() const { return frameNum_; }

    void play();
    void stop();
    // Back to the first frame, playing on when it played.
    void rewind();
    void setVariable(const QString& name, const QString& value);
    // "" when the movie or Ruffle cannot give it.
    QString getVariable(const QString& name);
    // Ruffle's own playing state.
    bool isPlaying();

private:
    WebEngineView* engine();
    bool mayLoad(const WebRequest& request);
    void scheduleLoad();
    void loadMovie();
    void call(const QString& function, const QJsonArray& arguments = {});
    QVariant ask(const QString& function, const QJsonArray& arguments);
    QJsonObject ruffleOptions() const;

    QString ruffleFolder_;
    QString ruffleFiles_;  // the folder as the gate compares it: canonical, with "/"
    WebEngineView* engine_ = nullptr;
    bool pageRequested_ = false;  // our page is on its way: the one document let in
    bool pageReady_ = false;
    bool loadScheduled_ = false;
    QString movie_;
    int scaleMode_ = 0;
    bool loop_ = true;
    bool menu_ = true;
    std::optional<int> backgroundColor_;
    int frameNum_ = 0;
    int quality_ = 1;
    bool playing_ = false;
};

// Where this program keeps its Flash player, Ruffle's files; empty (the
// default) in a program that plays no Flash movies, the plain player.
void setFlashPlayerFolder(const QString& folder);
// The folder the Flash-enabled programs keep Ruffle in: "ruffle/" beside
// the executable.
QString flashPlayerFolderName();
QString flashPlayerFolderBesideProgram();
// A new Flash control, or nullptr in a program that plays no Flash movies.
FlashControl* createFlashControl(QWidget* parent);

}  // namespace platform
