#pragma once

#include <QImage>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The pictures a seat face can show. A seat control carries the picture's
// key (facePictureKey): the name of the image array whose template holds
// the picture ("TalkPointImage"), or of the hidden holder ("WhiteImage",
// "PlayImage"); the audio sources are "Music1" to "Music12", the booth
// badges "Badge0" to "Badge9", "BadgeA" and "BadgeB". The seat map paints
// a key with facePictureImage.
enum class FacePicture : quint8 {
    None,
    TalkPoint,
    Phone,
    TuitionArea,
    Screen,
    Keyboard,
    // The twelve audio sources, in the order of the source-type numbers.
    MusicTeacher,
    MusicPcPointer,
    MusicPcDisc,
    MusicCassette,
    MusicVideoCamera,
    MusicDiscNote,
    MusicTwoDiscs,
    MusicDiscDrive,
    MusicFlatPlayer,
    MusicColourMonitor,
    MusicNotebook,
    MusicMicrophone,
    Select,
    HearSpy,
    InsExercise,
    CallWhite,
    CallRed,
    RecorderBox, // the recorder icon before any recorder state was shown
    Play,
    Record,
    Pause,
    DisOper,
    NoAttend,
    Translate,
    ScreenSpy,
    Caller,
    Answerer,
    // The booth badges in the order of the booth values 1 to 12: red discs
    // bearing the digits 0 to 9, blue discs bearing A and B.
    Badge0,
    Badge1,
    Badge2,
    Badge3,
    Badge4,
    Badge5,
    Badge6,
    Badge7,
    Badge8,
    Badge9,
    BadgeA,
    BadgeB,
    // The attendance lamps of a roll call beside CallWhite (absent) and
    // CallRed (present): present the last time, late, left early.
    CallWhiteRed,
    CallBlue,
    CallBlack,
};
inline constexpr int FacePictureCount = int(FacePicture::CallBlack) + 1;

inline constexpr int AudioSourceCount = 12;
inline constexpr int BoothBadgeCount = 12;

// The badge of a booth value 1 to 12; None for any other.
constexpr FacePicture boothBadgePicture(int boothValue)
{
    if (boothValue < 1 || boothValue > BoothBadgeCount)
        return FacePicture::None;
    return FacePicture(int(FacePicture::Badge0) + boothValue - 1);
}

// The audio-source picture of a music value 1 to 12; None for any other.
constexpr FacePicture musicPicture(int musicValue)
{
    if (musicValue < 1 || musicValue > AudioSourceCount)
        return FacePicture::None;
    return FacePicture(int(FacePicture::MusicTeacher) + musicValue - 1);
}

// The key a seat control stores for a picture ("" for None).
QString facePictureKey(FacePicture picture);
// The picture of a key; None for a key that is not a face picture.
FacePicture facePictureOfKey(QStringView key);

// Our own artwork, drawn on a transparent square of `size` pixels; a null
// image for None.
QImage facePictureImage(FacePicture picture, int size = 32);

// The artwork of a seat control's picture key at the given size; a null
// image for a key that names no face picture.
QImage facePictureImage(QStringView key, int size = 32);
