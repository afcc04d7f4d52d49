/*
 * Turns PreviewInputs into a PreviewDecision: the table row, the status text and the ordered
 * switching actions, without sending anything itself. DecidePreview picks one helper: the stage
 * first, then material with students, students alone, material alone, and nothing. Channels above
 * LastPictureInput count as camera inputs and go to the material integrator; lower ones go to the
 * picture integrator. Status texts are built from NumberText and the connector tails, and
 * decision() packs the result.
 */
#include "camera/preview_decision.h"

#include "seatmap/seat_code_value.h"

namespace {

// Inputs above this are camera inputs of the material integrator.
constexpr int LastPictureInput = 80;

using A = PreviewAction;

// The literals hold UTF-8 text, so they are converted with fromUtf8 rather than as Latin-1.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

QString quadStatus(const std::array<int, 4> &c)
{
    // Channels {3, 0, 12, 0} give "= 3 , 0 , 12 , 0 )" because NumberText puts a blank before each
    // number.
    return fromUtf8("預視畫面: 學生 ( 畫面 4 分割 VOQ-VA 接頭=") + NumberText(c[0]) + QStringLiteral(" , ")
        + NumberText(c[1]) + QStringLiteral(" , ") + NumberText(c[2]) + QStringLiteral(" , ") + NumberText(c[3])
        + QStringLiteral(" )");
}

// Each seat's picture-integrator channel, 0 for a missing seat or an empty
// text.
std::array<int, 4> quadChannels(const PreviewInputs &in)
{
    std::array<int, 4> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        const QString text = in.seatChannelTexts[i].trimmed();
        // A seat of 0 or -1, or a blank channel text, gives channel 0 for that window.
        channels[i] = in.seats[i] > 0 && !text.isEmpty() ? LeadingWholeNumber(text) : 0;
    }
    return channels;
}

PreviewDecision decision(int row, const QString &status, std::vector<PreviewAction> actions, bool zylAtEnd = true)
{
    PreviewDecision d;
    d.row = row;
    d.status = status;
    d.actions = std::move(actions);
    d.zylAtEnd = zylAtEnd;
    return d;
}

PreviewDecision nothingWanted(const PreviewInputs &in)
{
    // Row 1 has no actions, so whatever picture is on stays.
    if (in.videoSourceChoice == in.videoCombChoice && in.videoBroadcast)
        return decision(1, fromUtf8("預視畫面: 取消音源按鍵 , 但仍要繼續保留文件提示機的影像"), {}, false);
    // Row 2 resets the layout, then selects the default input, then turns ZYL video on, then
    // clears the source choice.
    return decision(2, NoPictureStatus(),
                    {{A::ResetLayout}, {A::DefaultInput}, {A::ZylVideoOn}, {A::ClearSourceChoice}}, false);
}

PreviewDecision materialOnly(const PreviewInputs &in)
{
    const int s = in.material;
    std::vector<PreviewAction> actions;
    // The ask happens only when the earlier choice equals the document camera's connector,
    // broadcast is on and the material was not just chosen.
    if (in.videoSourceChoice == in.videoCombChoice && !in.materialJustChosen && in.videoBroadcast) {
        if (!in.keepDocumentCamera) {
            // With no answer yet, row 3 carries no actions and asks; the caller decides again with
            // the answer.
            PreviewDecision ask = decision(3, {}, {}, false);
            ask.askKeepDocument = true;
            return ask;
        }
        if (*in.keepDocumentCamera)
            return decision(3, fromUtf8("預視畫面: 要保留文件提示機的影像"), {}, false);
        // Answer false: the material becomes the source choice, then row 4 switches to it.
        actions.push_back({A::SetSourceChoice, s});
    }
    actions.push_back({A::ResetLayout});
    actions.push_back({A::MaterialInput, s});
    return decision(4, fromUtf8("預視畫面: 教材") + VcConnectorText(s), std::move(actions));
}

PreviewDecision studentsOnly(const PreviewInputs &in)
{
    const int s1 = in.seats[0];
    if (in.optStudentMoveCcd) {
        const int d = in.firstSeatCameraChannel;
        // A camera channel switches the material input and aims the camera at the first seat (row
        // 5); a lower channel gives row 6 with no action.
        if (d > LastPictureInput)
            return decision(5, fromUtf8("預視畫面: 學生") + VcConnectorText(d), {{A::MaterialInput, d}, {A::AimCamera, s1}});
        return decision(6, fromUtf8("預視畫面: 學生") + VaConnectorText(d), {});
    }
    if (!in.optKindMother)
        return decision(10, fromUtf8("未安裝子母畫面整合器 ( VOQ-VA )"), {});
    // One seat gives full screen (row 8 and no action if its text is blank); two to five seats
    // give the quad split of row 9.
    if (in.seatCount == 1) {
        const QString text = in.firstSeatChannelText.trimmed();
        if (text.isEmpty())
            return decision(8, fromUtf8("預視畫面: 學生 ( 全畫面 VOQ-VA 接頭= ? )"), {});
        const int c = LeadingWholeNumber(text);
        return decision(7, fromUtf8("預視畫面: 學生 ( 全畫面 VOQ-VA 接頭=") + NumberText(c) + QStringLiteral(" )"),
                        {{A::FullScreen, c}});
    }
    const std::array<int, 4> quad = quadChannels(in);
    return decision(9, quadStatus(quad), {{A::Quad, 0, quad}});
}

PreviewDecision materialAndStudents(const PreviewInputs &in)
{
    const int s = in.material;
    const int s1 = in.seats[0];
    const QString material = fromUtf8("預視畫面: 教材 ( 母畫面 VOQ-VC 接頭 = ") + NumberText(s);
    // With the picture integrator, one seat becomes the sub picture over the material (rows 11 and
    // 12); more seats give the quad of row 13 and the material is not switched.
    if (in.optKindMother) {
        if (in.seatCount == 1) {
            const QString text = in.firstSeatChannelText.trimmed();
            if (text.isEmpty())
                return decision(12, material + fromUtf8(" )、學生 ( 子畫面 VOQ-VA 接頭 = ? )"), {});
            const int c = LeadingWholeNumber(text);
            return decision(11, material + fromUtf8(" )、學生 ( 子畫面 VOQ-VA 接頭 = ") + NumberText(c) + QStringLiteral(" )"),
                            {{A::MaterialInput, s}, {A::PictureInPicture, c}});
        }
        const std::array<int, 4> quad = quadChannels(in);
        return decision(13, quadStatus(quad), {{A::Quad, 0, quad}});
    }
    const int d = in.firstSeatCameraChannel;
    // Without the picture integrator only a camera channel can be shown, as row 14; otherwise row
    // 15 only reports the channel range.
    if (d > LastPictureInput) {
        return decision(14, fromUtf8("預視畫面: 教材(X)、學生(優先顯示") + fromUtf8(" ,  VOQ-VC 接頭=") + NumberText(d) + QStringLiteral(" )"),
                        {{A::MaterialInput, d}, {A::AimCamera, s1}});
    }
    return decision(15, fromUtf8("學生的 '視訊通道' 應該設定在 CCD1～ CCD0 範圍內 !"), {});
}

PreviewDecision withStage(const PreviewInputs &in, bool material, bool students)
{
    const int v = in.stageChannel;
    const int s = in.material;
    const bool camera = v > LastPictureInput;
    // Stage alone: row 16 through the material integrator for a camera, row 17 full screen
    // otherwise.
    if (!material && !students) {
        if (camera)
            return decision(16, fromUtf8("預視畫面: 表演區") + VcConnectorText(v), {{A::MaterialInput, v}});
        return decision(17, fromUtf8("預視畫面: 表演區") + VaConnectorText(v), {{A::FullScreen, v}});
    }
    if (material && !students) {
        // With the material, a stage camera replaces it (row 18); a lower stage channel becomes
        // the sub picture over it (row 19).
        if (camera) {
            return decision(18, fromUtf8("預視畫面: 教材(X)、表演區") + fromUtf8("  ( 優先顯示 VOQ-VC 接頭=") + NumberText(v) + QStringLiteral(" )"),
                            {{A::MaterialInput, v}});
        }
        return decision(19, fromUtf8("預視畫面: 教材 ( 母畫面 VOQ-VC 接頭 = ") + NumberText(s) + fromUtf8(" )、表演區 ( 子畫面 VOQ-VA 接頭 = ") + NumberText(v) + QStringLiteral(" )"),
                        {{A::MaterialInput, s}, {A::PictureInPicture, v}});
    }
    // A stage camera input has no place in the picture integrator's
    // two-digit field: the material integrator shows it instead.
    if (!material) {
        // Without the picture integrator even a low stage channel goes through the material
        // integrator as row 21.
        if (in.optKindMother && !camera) {
            return decision(20, fromUtf8("預視畫面: 學生(X)、表演區") + fromUtf8("  ( 優先顯示 VOQ-VA 接頭=") + NumberText(v) + QStringLiteral(" )"),
                            {{A::FullScreen, v}});
        }
        return decision(21, fromUtf8("預視畫面: 學生(X)、表演區") + fromUtf8("  ( 優先顯示 VOQ-VC 接頭=") + NumberText(v) + QStringLiteral(" )"),
                        {{A::MaterialInput, v}});
    }
    // Both branches report row 22: the camera alone, or the stage as sub picture over the
    // material.
    if (camera) {
        return decision(22, fromUtf8("預視畫面: 教材(X)、學生(X)、表演區") + fromUtf8("  ( 優先顯示 VOQ-VC 接頭=") + NumberText(v) + QStringLiteral(" )"),
                        {{A::MaterialInput, v}});
    }
    return decision(22, fromUtf8("預視畫面: 教材 ( 母畫面 VOQ-VC 接頭 = ") + NumberText(s) + fromUtf8(" )、學生(X)、表演區 ( 子畫面 VOQ-VA 接頭 = ") + NumberText(v) + QStringLiteral(" )"),
                    {{A::MaterialInput, s}, {A::PictureInPicture, v}});
}

} // namespace

QString VcConnectorText(int connector)
{
    return fromUtf8("  ( VOQ-VC 接頭=") + NumberText(connector) + QStringLiteral(" )");
}

QString VaConnectorText(int connector)
{
    return fromUtf8("  ( VOQ-VA 接頭=") + NumberText(connector) + QStringLiteral(" )");
}

QString NoPictureStatus()
{
    return fromUtf8("預視畫面: 沒有任何影像 (教材電腦)");
}

QString NumberText(int value)
{
    // 5 gives " 5" and -1 gives "-1".
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

PreviewDecision DecidePreview(const PreviewInputs &in)
{
    // Material -1 means none; students need monitoring on and at least one marked seat.
    const bool material = in.material != -1;
    const bool students = in.videoSpyOn && in.seatCount > 0;
    // A stage target left on view takes precedence over every other branch.
    if (in.stageWanted)
        return withStage(in, material, students);
    if (material && students)
        return materialAndStudents(in);
    if (students)
        return studentsOnly(in);
    if (material)
        return materialOnly(in);
    return nothingWanted(in);
}
