// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shows/DanceSongTiming.h"
#include "shows/SetupSongTiming.h"
#include "songsynth/Notation.h"
#include "songsynth/Renderer.h"
#include "songsynth/Wav.h"
#include "songsynth/songs/Songs.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace mimble;
using namespace mimble::synth;

namespace {

// Reads a field of `size` bytes with the lowest byte first, as WAV headers store numbers. The
// bytes 44 AC 00 00 give 0xAC44, that is 44100. `size` may be at most 4, the width of the result,
// and `at()` throws if the field runs past the end of the bytes.
std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    // Starts at the last byte, the most significant one, so each shift makes room for the next
    // lower byte.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// Copies exactly four bytes. The pointer arithmetic is unchecked, so the caller must know that `at
// + 4` bytes exist; the header test compares the file size before it asks for a tag.
QByteArray tag(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data() + at), 4);
}

// Flattens a parsed phrase into one line, so that a failed comparison prints the whole note list.
// Lengths and the end are cut to four significant digits: a third of a beat reads 0.3333. A phrase
// without notes gives " end 0", with the leading space.
QString describe(const Phrase& phrase)
{
    QStringList notes;
    for (const NoteEvent& note : phrase.notes)
        notes << QStringLiteral("%1/%2/%3").arg(note.beat).arg(note.length, 0, 'g', 4).arg(note.midi);
    return notes.join(' ') + QStringLiteral(" end %1").arg(phrase.endBeat, 0, 'g', 4);
}

// The largest distance from zero over all channels. It is worked out as an int, because -32768 has
// no positive counterpart in 16 bits. No samples give 0.
int peak(const Audio& audio)
{
    int loudest = 0;
    for (std::int16_t s : audio.samples)
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

// The mean energy of each 10 ms window of the mono mix, from the start.
std::vector<double> windowEnergies(const Audio& audio)
{
    // 441 frames at a rate of 44100. The rate must be at least 100, or the window would hold no
    // frame and the loop below would not advance.
    const auto window = static_cast<std::size_t>(audio.rate / 100);
    const auto channels = static_cast<std::size_t>(audio.channels);
    std::vector<double> energy;
    // Only whole windows count: a shorter remainder at the end is dropped, and audio shorter than
    // one window gives an empty list.
    for (std::size_t start = 0; start + window <= audio.frames(); start += window) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            // Samples are interleaved by channel. The channels are averaged before squaring, so
            // the energy is that of the mix and not the sum of the sides.
            double mono = 0.0;
            for (std::size_t c = 0; c < channels; ++c)
                mono += audio.samples[i * channels + c] / 32768.0;
            mono /= static_cast<double>(channels);
            sum += mono * mono;
        }
        energy.push_back(sum / static_cast<double>(window));
    }
    return energy;
}

// Times, in seconds, where the sound gets suddenly loud: a 10 ms window with at least
// a quarter of the loudest window's energy and four times the mean energy of the
// 50 ms before it. A jump less than 100 ms after the last one belongs to that one.
std::vector<double> accents(const Audio& audio)
{
    const std::vector<double> energy = windowEnergies(audio);
    // Needs at least one whole window of audio, since there is no largest element in an empty
    // list.
    const double loudest = *std::max_element(energy.begin(), energy.end());

    std::vector<double> found;
    for (std::size_t w = 0; w < energy.size(); ++w) {
        // Near the start fewer than five windows lie before this one: window 2 is compared with
        // the mean of windows 0 and 1, and window 0 with zero.
        const std::size_t from = w >= 5 ? w - 5 : 0;
        double before = 0.0;
        for (std::size_t k = from; k < w; ++k)
            before += energy[k];
        before = w > from ? before / static_cast<double>(w - from) : 0.0;
        const double time = static_cast<double>(w) * 0.01;
        // With a loudest window of 0.4 and 0.01 on average before, an energy of 0.2 passes both
        // tests (0.1 and 0.04). The gap is measured from the last accent recorded, so jumps that
        // were skipped do not prolong it.
        if (energy[w] >= 0.25 * loudest && energy[w] >= 4.0 * before
            && (found.empty() || time - found.back() > 0.1))
            found.push_back(time);
    }
    return found;
}

}  // namespace

// Checks the song synthesizer from the bottom up: beat table, note parser, WAV encoder, renderer,
// then the finished songs against the timing of their shows. Qt Test runs `initTestCase` first and
// feeds each test the rows of the slot with the same name plus `_data`. The finished songs are
// judged by their sound, through window energies and accents, not by their note lists.
class SongsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void beatTableGivesTheShowsTimes();
    void readsNoteLists_data();
    void readsNoteLists();
    void rejectsBadTokens_data();
    void rejectsBadTokens();

    void wavHeaderDescribesTheSamples_data();
    void wavHeaderDescribesTheSamples();
    void lengthIsWhatTheNoteListSays_data();
    void lengthIsWhatTheNoteListSays();
    void loudChordsAreScaledNotClipped();
    void songsFitTheirShows_data();
    void songsFitTheirShows();
    void danceSongsEndWithTheirDance_data();
    void danceSongsEndWithTheirDance();

    void setupSongAccentsEachBeat_data();
    void setupSongAccentsEachBeat();
    void setupSongHasNoOtherAccents();

private:
    // Accent times of the rendered Setup Song in seconds, ascending. Filled once in `initTestCase`
    // and only read afterwards.
    std::vector<double> setupAccents_;
};

void SongsTest::initTestCase()
{
    // Rendered here once, because the accent test runs again for every beat and would otherwise
    // render the whole song each time.
    setupAccents_ = accents(render(setupSong(), songRate, songChannels));
}

void SongsTest::beatTableGivesTheShowsTimes()
{
    const float expected[] = {1, 3, 5, 7, 9, 11, 13, 15, 16, 18, 19, 21, 23, 24, 25};
    // Comes before the loop so that `expected[i]` stays within the array.
    QCOMPARE(setupSongBeats, std::size(expected));
    for (std::size_t i = 0; i < setupSongBeats; ++i)
        QCOMPARE(setupSongBeatTime(i), expected[i]);
    // The last beat falls at 25 seconds and the wait after it lasts one more, which gives the 26
    // seconds that the Setup Song must outlast.
    QCOMPARE(setupSongBeatTime(setupSongBeats - 1) + setupSongWaits.back(), 26.0f);
}

void SongsTest::readsNoteLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // beat/length/midi of each note, then the end

    QTest::newRow("A above middle C") << "A4:1" << "0/1/69 end 1";
    // A note without a length takes the one before it: D4 lasts half a beat and F4 two, so the
    // starts are 0, 0.5, 1 and 3 and the end is 5.
    QTest::newRow("length carries over") << "C4:.5 D4 E4:2 F4" << "0/0.5/60 0.5/0.5/62 1/2/64 3/2/65 end 5";
    // The octave number belongs to the letter, before the sharp or flat is applied: B#3 is 59 + 1
    // = 60, and Cb4 is 60 - 1 = 59.
    QTest::newRow("sharps and flats") << "C#5 Bb3 B#3 Cb4" << "0/1/73 1/1/58 2/1/60 3/1/59 end 4";
    QTest::newRow("chord") << "C4+E4+G4:2" << "0/2/60 0/2/64 0/2/67 end 2";
    // A hit is reported as note 60, and the bar line takes no time. The last rest inherits the
    // third of a beat: 1.5 + 0.3333 + 0.3333 = 2.167.
    QTest::newRow("rests and hits") << "r:1.5 x:1/3 | r" << "1.5/0.3333/60 end 2.167";
    // A jump may go backwards. A4 ends at beat 2, but the phrase still ends at 5, the furthest
    // point reached.
    QTest::newRow("jumps") << "@4 G4:1 @1 A4" << "4/1/67 1/1/69 end 5";
    QTest::newRow("trailing jump sets the end") << "C4:1 @6" << "0/1/60 end 6";
    QTest::newRow("lowest and highest") << "C0 G9" << "0/1/12 1/1/127 end 2";
    QTest::newRow("blank") << " \n\t " << " end 0";
}

void SongsTest::readsNoteLists()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(describe(parseNotes(text.toStdString())), expected);
}

void SongsTest::rejectsBadTokens_data()
{
    QTest::addColumn<QString>("text");
    // Each text is also its row's name. The last one shows that a single bad token rejects the
    // whole list, even after good ones.
    for (const char* bad : {"H4", "c4", "C", "C10", "C#", "C4:0", "C4:-1", "C4:x", "C4:", "C4:1/0", ":1", "C4++E4",
             "@-1", "@", "C4 D4 Q4"})
        QTest::newRow(bad) << bad;
}

void SongsTest::rejectsBadTokens()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parseNotes(text.toStdString()));
}

void SongsTest::wavHeaderDescribesTheSamples_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");

    QTest::newRow("mono 22050") << 22050 << 1 << 5;
    QTest::newRow("stereo 44100") << 44100 << 2 << 3;
    QTest::newRow("no samples") << 44100 << 2 << 0;
}

void SongsTest::wavHeaderDescribesTheSamples()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, frames);
    Audio audio{rate, channels, {}};
    // Both extremes, values around zero, and 258, whose bytes 02 01 differ and so reveal a swapped
    // order. Only the stereo row, with its six samples, reaches 258.
    const std::int16_t pattern[] = {-32768, 32767, -1, 1, 0, 258};
    for (int i = 0; i < frames * channels; ++i)
        audio.samples.push_back(pattern[i % 6]);

    const std::vector<std::uint8_t> bytes = encodeWav(audio);
    const auto dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    QCOMPARE(bytes.size(), 44 + std::size_t(dataBytes));
    QCOMPARE(tag(bytes, 0), QByteArray("RIFF"));
    // The size field leaves out the tag and itself, the first 8 bytes. Three stereo frames make 12
    // data bytes, a file of 56 bytes and a field of 48.
    QCOMPARE(std::size_t(littleEndian(bytes, 4, 4)), bytes.size() - 8);
    QCOMPARE(tag(bytes, 8), QByteArray("WAVE"));
    QCOMPARE(tag(bytes, 12), QByteArray("fmt "));
    QCOMPARE(littleEndian(bytes, 16, 4), 16u);
    QCOMPARE(littleEndian(bytes, 20, 2), 1u);  // PCM
    QCOMPARE(littleEndian(bytes, 22, 2), std::uint32_t(channels));
    QCOMPARE(littleEndian(bytes, 24, 4), std::uint32_t(rate));
    // Bytes per second, with two bytes to a sample: 44100 stereo gives 176400. The next field is
    // the bytes of one frame.
    QCOMPARE(littleEndian(bytes, 28, 4), std::uint32_t(rate * channels * 2));
    QCOMPARE(littleEndian(bytes, 32, 2), std::uint32_t(channels * 2));
    QCOMPARE(littleEndian(bytes, 34, 2), 16u);
    QCOMPARE(tag(bytes, 36), QByteArray("data"));
    QCOMPARE(littleEndian(bytes, 40, 4), dataBytes);
    // The cast to 16 bits brings the sign back: FF FF reads as 65535 and becomes -1.
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        QCOMPARE(static_cast<std::int16_t>(littleEndian(bytes, 44 + 2 * i, 2)), audio.samples[i]);
}

void SongsTest::lengthIsWhatTheNoteListSays_data()
{
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<double>("bpm");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");

    // Frames are beats * 60 / bpm * rate. Two beats at 120 last one second, so 22050 frames,
    // though the note itself fills only half of them.
    QTest::newRow("trailing rest counts") << QStringList{"C4:1 r:1"} << 120.0 << 22050 << 1 << 22050;
    QTest::newRow("longest track wins") << QStringList{"C4:4", "x:1 r:7"} << 120.0 << 44100 << 2 << 176400;
    // Six beats at 90 last four seconds, so 88200 frames at 22050.
    QTest::newRow("jump past the notes") << QStringList{"C4:.5 @6"} << 90.0 << 22050 << 2 << 88200;
    QTest::newRow("ringing bell is cut") << QStringList{"C6:.5"} << 120.0 << 44100 << 2 << 11025;
}

void SongsTest::lengthIsWhatTheNoteListSays()
{
    QFETCH(QStringList, tracks);
    QFETCH(double, bpm);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, frames);
    Song song{"test.wav", bpm, {}};
    for (const QString& notes : tracks)
        song.tracks.push_back({Voice::Bell, notes.toStdString()});

    const Audio audio = render(song, rate, channels);
    QCOMPARE(audio.rate, rate);
    QCOMPARE(audio.channels, channels);
    QCOMPARE(audio.frames(), std::size_t(frames));
    QCOMPARE(audio.samples.size(), std::size_t(frames * channels));
    QCOMPARE(encodeWav(audio).size(), 44 + std::size_t(frames * channels * 2));
    // Whatever still rings at the end is faded out, so the last sample makes no click.
    QVERIFY(std::abs(audio.samples.back()) < 100);
}

void SongsTest::loudChordsAreScaledNotClipped()
{
    Song song{"loud.wav", 120.0, {}};
    // Eight tracks of six notes strike together, far more than full scale can hold, and the last
    // field sends them alternately to -1 and 1.
    for (int i = 0; i < 8; ++i)
        song.tracks.push_back({Voice::Stab, "C3+E3+G3+C4+E4+G4:2", 1.0f, i % 2 ? 1.0f : -1.0f});
    const Audio audio = render(song, 22050, 2);

    const int limit = static_cast<int>(std::lround(peakLevel * 32767));
    // The peak must meet the limit exactly: a lower one would mean the mix was scaled down too
    // far.
    QCOMPARE(peak(audio), limit);
    // A clipped mix would sit at its limit for many samples in a row.
    const auto atLimit = std::count_if(audio.samples.begin(), audio.samples.end(),
        [&](std::int16_t s) { return std::abs(static_cast<int>(s)) >= limit - 1; });
    QVERIFY2(atLimit < 10, qPrintable(QString::number(atLimit)));
}

void SongsTest::songsFitTheirShows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");

    // The Setup Song outlasts its show's 26 seconds of waiting; a dance tune ends soon
    // after its dance.
    QTest::newRow("SetupSong") << 0 << "SetupSong.wav" << 26.0 << 28.0;
    // The index is the song's place in `allSongs()`; the file name beside it catches a changed
    // order.
    QTest::newRow("Mimble") << 1 << "Mimble.wav" << pieceDanceSeconds << pieceDanceSeconds + danceSongRingSeconds;
    QTest::newRow("Happy") << 2 << "Happy.wav" << mouseDanceSeconds << mouseDanceSeconds + danceSongRingSeconds;
    // The play window's cheer stays short: the child goes on to the next puzzle.
    QTest::newRow("Solved") << 3 << "Solved.wav" << 2.0 << 3.5;
    // The course's bite sounds after a move and must be over before the next one.
    QTest::newRow("Eat") << 4 << "Eat.wav" << 0.4 << 1.0;
}

void SongsTest::songsFitTheirShows()
{
    QFETCH(int, index);
    QFETCH(QString, fileName);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const Song song = allSongs().at(static_cast<std::size_t>(index));
    QCOMPARE(QString::fromStdString(song.fileName), fileName);

    const Audio audio = render(song, songRate, songChannels);
    QVERIFY2(audio.seconds() >= shortest && audio.seconds() <= longest, qPrintable(QString::number(audio.seconds())));
    // The length is rounded to whole frames, so it may differ from the computed one by up to one
    // frame.
    QVERIFY(std::abs(audio.seconds() - songSeconds(song)) <= 1.0 / songRate);
    // Stays below full scale, yet the next line demands more than half of it, so that no song
    // comes out too quiet.
    QVERIFY(peak(audio) < 32767);
    QVERIFY(peak(audio) > 16384);
}

void SongsTest::danceSongsEndWithTheirDance_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("danceEnds");
    QTest::newRow("Mimble") << 1 << pieceDanceSeconds;
    QTest::newRow("Happy") << 2 << mouseDanceSeconds;
}

void SongsTest::danceSongsEndWithTheirDance()
{
    QFETCH(int, index);
    QFETCH(double, danceEnds);
    const Audio audio = render(allSongs().at(static_cast<std::size_t>(index)), songRate, songChannels);
    const std::vector<double> energy = windowEnergies(audio);
    // Windows are hundredths of a second, so 2.5 seconds is window 250.
    const auto windowAt = [&](double seconds) { return static_cast<std::size_t>(seconds * 100.0); };

    // The tune plays on without a gap until the dance ends ...
    const double loudest = *std::max_element(energy.begin(), energy.end());
    // Looks at whole quarter seconds, 25 windows each. One window above a hundredth of the loudest
    // energy is enough, so short pauses between notes pass.
    for (std::size_t from = 0; from + 25 <= windowAt(danceEnds); from += 25) {
        const double quarterSecond = *std::max_element(energy.begin() + long(from), energy.begin() + long(from + 25));
        QVERIFY2(quarterSecond > 0.01 * loudest, qPrintable(QString::number(double(from) / 100.0)));
    }
    // ... where its final chord, the loudest moment of the last seconds, strikes ...
    const auto last = std::max_element(energy.begin() + long(windowAt(danceEnds - 3.0)), energy.end());
    const double strike = double(last - energy.begin()) / 100.0;
    // The loudest window may come slightly after the chord starts, hence more room after the
    // dance's end than before it.
    QVERIFY2(strike >= danceEnds - 0.02 && strike <= danceEnds + 0.08, qPrintable(QString::number(strike)));
    // ... and has died away a tenth of a second before the song ends: it is not cut off.
    const double nearEnd = energy[energy.size() - 10];
    QVERIFY2(nearEnd < 0.05 * *last, qPrintable(QString::number(nearEnd / *last)));
}

void SongsTest::setupSongAccentsEachBeat_data()
{
    QTest::addColumn<double>("time");
    // One row for each beat, counted from 1, so a failure names the beat that was missed.
    for (std::size_t i = 0; i < setupSongBeats; ++i)
        QTest::addRow("beat %d", int(i + 1)) << double(setupSongBeatTime(i));
}

void SongsTest::setupSongAccentsEachBeat()
{
    QFETCH(double, time);
    const auto near = std::count_if(setupAccents_.begin(), setupAccents_.end(),
        [&](double accent) { return std::abs(accent - time) <= 0.02; });
    // Accents lie more than 100 ms apart, so two cannot fall within 20 ms either side of a beat; a
    // failure means that none did.
    QCOMPARE(int(near), 1);
}

void SongsTest::setupSongHasNoOtherAccents()
{
    // `front()` below needs an element. The first beat is at one second, so an accent before 0.9
    // would be a stray one.
    QVERIFY(!setupAccents_.empty());
    QVERIFY2(setupAccents_.front() >= 0.9, qPrintable(QString::number(setupAccents_.front())));
    QStringList extra;
    for (double accent : setupAccents_) {
        bool onBeat = false;
        for (std::size_t i = 0; i < setupSongBeats; ++i)
            onBeat = onBeat || std::abs(accent - setupSongBeatTime(i)) <= 0.02;
        if (!onBeat)
            extra << QString::number(accent);
    }
    QVERIFY2(extra.isEmpty(), qPrintable(extra.join(' ')));
    // Together with the check above, this leaves exactly as many accents as beats, all of them on
    // a beat.
    QCOMPARE(setupAccents_.size(), setupSongBeats);
}

QTEST_GUILESS_MAIN(SongsTest)
#include "songs_test.moc"
