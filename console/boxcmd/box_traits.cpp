#include "boxcmd/box_traits.h"

#include "core/advance_options.h"
#include "core/console.h"

BoxTraits boxTraits(const Console &console, BoxModel model)
{
    const AdvanceOptions &o = console.options;
    const bool oldHost = o.OptVoqHostVer == 1 || o.OptVoqHostVer == 2;
    const bool type6 = o.OptBoxType == 6;
    const bool ka = model == BoxModel::KA;
    const bool kb = model == BoxModel::KB;
    const bool kc = model == BoxModel::KC;
    const bool kd = model == BoxModel::KD;
    const bool card = model == BoxModel::Card;
    const bool soft = model == BoxModel::Soft;
    const bool early = ka || kb || kc; // the serial modules written before VOQ-KD

    BoxTraits t;
    t.model = model;

    t.routeIdleLetter = o.OptBoxType == 1 ? 'y' : 'i';

    t.sourceMarks = ka ? SourceMarkStyle::KA
                  : kb ? SourceMarkStyle::KB
                  : soft ? SourceMarkStyle::None
                         : SourceMarkStyle::Full;
    t.listen = ka ? ListenStyle::KA : kb ? ListenStyle::KB : ListenStyle::Full;
    t.releaseLetter = ka || (kb && (o.OptStudentDigRecorder || o.OptClassicTapeRec)) ? 'S' : 'R';
    t.releaseTeacherWhenIdle = ka;
    t.addressReleasedSeats = !early;
    t.filteredMarkCopy = ka || kb;

    t.routingBlockBatch = early || oldHost;
    t.resendInSeatBatch = card || soft || (kd && type6);
    t.examVideoSwitchOnce = ka;
    t.examVideoSwitch = !soft;
    t.examRecorderRoute = kc || kd || card;
    t.tuitionTranslate = !ka && !soft;
    t.tuitionPellar = card || soft;

    t.freeSourceRawCount = kd || card || soft;
    t.freeSourceAnswerKeys = !ka;
    t.freeSourceBoxMode = kc || card || soft || (kd && !type6);
    t.activeSourcesSkipChannel0 = ka || kb || kc;
    t.activeSourcesOperatedSeat = !ka;
    t.monitorOutInterpreter = !ka;
    t.softVoice = soft;

    t.teamRowChannels = early ? 72 : 96;
    t.joinFullRows = !early;
    t.teamRoutingEndsBatch = !early;
    t.exerciseVideoItem = kd;

    t.broadcastInterpretGuard = !ka;
    t.broadcastRecorderButton = !ka;
    t.broadcastTeacherInFunctions45 = soft;

    t.examBoxMode = kc || kd || card || soft;
    t.examType6Frames = kd && type6;
    t.examStopMode = !ka;

    t.phoneAddressReleased = !kb;
    t.recorderBoxModeFrames = !kb;

    // The teacher's box with the teacher source off in function 10: box types
    // 2 and 3 show the exam display, the later types the normal one (box
    // type 5 addressed the teacher's box twice without a mode; it takes the
    // normal display as types 4 and 6 do).
    t.teacherIdleMode = o.OptBoxType == 2 || o.OptBoxType == 3 ? 'M' : 'B';
    t.speakingModeEarly = kc;
    t.boothCountRaw = o.OptBoxType > 3;
    return t;
}
