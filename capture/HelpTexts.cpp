/*
 * Returns two fixed operator texts, each put together afresh on every call, with no state behind
 * them. A text is written as a list with one entry per line, and a shared helper places '\n'
 * between the entries. An empty entry therefore becomes a blank line, while a long paragraph is a
 * single entry split over adjacent literals. The two texts differ in their ending, because the
 * helper adds nothing after the last entry.
 */
#include "capture/HelpTexts.h"

#include <QStringList>

namespace kestrane {

namespace {

// Breaks go between entries only: "a", "" and "b" become "a\n\nb", three entries with two breaks.
// An empty list gives an empty string.
QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The last line is three blanks with no line break after them.
QString helpText() {
    // Adjacent literals are glued together without a space, so each piece has to carry the blank
    // at its own end where the sentence runs on. The key names in brackets are plain text and do
    // not follow a caption changed elsewhere.
    return joined({
        QStringLiteral("The Kestrane collects the raw data from the R7GPX - Selected camera's, "
                       "reader timecode and time of day timecode. "),
        QStringLiteral(""),
        QStringLiteral("Two versions of the R7GPX are available, one with 8 GPI inputs and 8 GPO "
                       "outputs, the othet with 16 GPI inputs and no GPO outputs."),
        QStringLiteral(""),
        QStringLiteral("Once the data has been collected can be converted to an EDL where the "
                       "playback timecode is the reader timecode and the record timecode is the "
                       "time of day timecode. "),
        QStringLiteral(""),
        QStringLiteral("Time of day is sent to the R7GPX from the computer clock whenever the "
                       "[ToD-> R7GPX] or the [New] key is depressed. It is then incremented every "
                       "frame from the video input."),
        QStringLiteral(""),
        QStringLiteral(
            "The [Mark - Space Bar] key or space bar is used to add a Mark to the current GPO this "
            "will then appear in the EDL. Use to mark specific events that you are interested in. "
            "The comment column of the Capture Data list can be edited once finished to add more "
            "information that will be added as a comment to the EDL List."),
        QStringLiteral(""),
        QStringLiteral("The [Conform] key can be used to change the recorder timecode start time "
                       "before generating the EDL."),
        QStringLiteral("   "),
    });
}

// Every line ends with a line break, the last one too.
QString configHelpText() {
    // The 15 entries get 14 breaks from the join, and the one appended after the call closes the
    // last line.
    return joined({
               QStringLiteral("R7GPX Configuration Page"),
               QStringLiteral(""),
               QStringLiteral("The [Refresh] reads the current configuration of the R7GPX"),
               QStringLiteral(""),
               QStringLiteral("The [LTC] Key sets the Record Timecode to the LTC Reader timecode - "
                              "This works with both early and new software in the R7GPX"),
               QStringLiteral(""),
               QStringLiteral("The [Time of Day] key sets the Record timecode to be Time of Day - "
                              "This will only work on R7GPx s/w after February 2018"),
               QStringLiteral(""),
               QStringLiteral("The 'New command' determines the command sent to the R7GPX when the "
                              "[New] key is depressed "),
               QStringLiteral(""),
               QStringLiteral("GPIO 8 = Remote Record"),
               QStringLiteral("GPI 8 can be used as a remote record input from a momentary Switch, "
                              "GPO 8 is used as a Record Tally"),
               QStringLiteral(""),
               QStringLiteral("Make asnd Save On Record Stop"),
               QStringLiteral(" When enabled every time record stops the Kestrane will build an "
                              "edl list and save it to disk. The file name will include the "
                              "Project Name, Date and Time. The file will be saved in the last "
                              "selected directory, use the save key to define this. "),
           }) +
           QLatin1Char('\n');
}

} // namespace kestrane
