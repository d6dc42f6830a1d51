#pragma once

// The one table of colours and geometry the artwork is drawn from. Every routine reads its
// colours, radii and positions here, so that the look can be tuned in one place and the
// faceplate stays tied to the editor's layout.
//
// Units: unless a name says otherwise, lengths are display pixels. Every picture is stored at
// twice its display size (storedScale); the canvas applies that factor.

#include <juce_graphics/juce_graphics.h>

namespace artwork
{
// Stored pixels per display pixel.
constexpr float storedScale = 2.0f;

constexpr int storedPixels(float displayPixels)
{
    return static_cast<int>(displayPixels * storedScale);
}

namespace palette
{
// Colours the editor's widgets draw with; the pictures are designed around them.
inline const juce::Colour accent{0xffdba499};
inline const juce::Colour second{0xff8fbab0};
inline const juce::Colour caption{0xb3dba499};
inline const juce::Colour presetNameValid{0xff4f5766};
inline const juce::Colour versionText{0xff1e2022};
inline const juce::Colour noteButton{0xff8fbab0};
inline const juce::Colour noteButtonSelected{0xff4a4a4a};
inline const juce::Colour roomRow{0xff8fbab0};
inline const juce::Colour meterUnlit{0x4ddba499};
inline const juce::Colour meterLow{0xffffc3bf};
inline const juce::Colour meterMiddle{0xfff1a86c};
inline const juce::Colour meterHigh{0xffeb4c41};
inline const juce::Colour valueTrack{0x40dba499};

// Shading: the shadows and highlights that model every raised or recessed shape.
inline const juce::Colour shadeDeep{0x8c000000};
inline const juce::Colour shadeStrong{0x73000000};
inline const juce::Colour shade{0x59000000};
inline const juce::Colour shadeLight{0x33000000};
inline const juce::Colour highlight{0x55ffffff};
inline const juce::Colour highlightFaint{0x38ffffff};

// The light ceramic of the header and the footer, on which the dark preset name and version
// text are printed.
inline const juce::Colour ceramicTop{0xfff0ece6};
inline const juce::Colour ceramicBottom{0xffdcd5cb};
inline const juce::Colour ceramicHighlight{0xfffbfaf8};
inline const juce::Colour ceramicEdge{0xff0f1012};
inline const juce::Colour ceramicInk{0xff2a2c31};      // product name
inline const juce::Colour ceramicMutedInk{0xff8a8379}; // small print on the ceramic
inline const juce::Colour ceramicMark{0xffc4877a};     // the accent, deepened to read on the ceramic
inline const juce::Colour displayTop{0xffe6e1d9};      // preset-name window
inline const juce::Colour displayBottom{0xfff7f5f1};
inline const juce::Colour displayRim{0xffb4ab9f};
inline const juce::Colour displayShadow{0x47000000};

// The dark graphite plate the controls sit on.
inline const juce::Colour plateTop{0xff2e2d2e};
inline const juce::Colour plateBottom{0xff201f21};
inline const juce::Colour plateSheen{0x0affffff};
inline const juce::Colour sectionGlow{0x09ffffff}; // a soft pool of light over each section
inline const juce::Colour grooveDark{0xff0e0e10};
inline const juce::Colour grooveLight{0x1cffffff};
inline const juce::Colour wellFill{0xff18191b};
inline const juce::Colour wellShadow{0xc0000000};
inline const juce::Colour wellLip{0x12ffffff};
inline const juce::Colour wellRule{0x0dffffff}; // row and column rules inside the room well
inline const juce::Colour seatShadow{0xb0000000};
inline const juce::Colour seatCollar{0xff141517};
inline const juce::Colour seatLip{0x1cffffff};
inline const juce::Colour scaleInk{0x80dba499}; // meter scale marks and figures
inline const juce::Colour plateShadow{0x70000000};
inline const juce::Colour plateFlank{0x38000000}; // darkening towards the plate's left and right ends

// The knobs: one graphite body, a graphite or a champagne face.
inline const juce::Colour skirtTop{0xff34363a};
inline const juce::Colour skirtBottom{0xff1b1c1f};
inline const juce::Colour skirtRidge{0x24ffffff};
inline const juce::Colour skirtRim{0x30ffffff};
inline const juce::Colour skirtGroove{0x59000000}; // between the ridges
inline const juce::Colour faceStep{0x8c000000};    // the step down from the face to the body
inline const juce::Colour greyFaceCentre{0xff4b4d53};
inline const juce::Colour greyFaceEdge{0xff2f3135};
inline const juce::Colour champagneFaceCentre{0xffefdcbf};
inline const juce::Colour champagneFaceEdge{0xffc3a078};
inline const juce::Colour faceSpinLight{0x0affffff};
inline const juce::Colour faceSpinDark{0x0c000000};
inline const juce::Colour faceBevel{0x38ffffff};
inline const juce::Colour greyPointer{0xffe7b7ab};
inline const juce::Colour champagnePointer{0xff2b2522};

// Small controls on the plate.
inline const juce::Colour controlInset{0xff151618};
inline const juce::Colour controlRim{0x66dba499};
inline const juce::Colour controlInk{0xff1e2022};
inline const juce::Colour controlThumbOff{0xff8e857b};
inline const juce::Colour controlThumbOn{0xfff6efe7};
inline const juce::Colour lockOpen{0x99dba499};

// Note symbols on the note buttons.
inline const juce::Colour noteBlack{0xff1b1d1f};
inline const juce::Colour noteWhite{0xfff6f2ec};

// Preset-bar arrows, printed on the ceramic.
inline const juce::Colour arrowInk{0xff4f5766};
inline const juce::Colour arrowPressedInk{0xff2a2f38};
inline const juce::Colour arrowPressedDisc{0x1f4f5766};
inline const juce::Colour arrowDisabledInk{0x404f5766};

// The preset browser.
inline const juce::Colour browserBody{0xff202020};        // grey 32
inline const juce::Colour browserLine{0xff343434};        // grey 52
inline const juce::Colour browserLabel{0xffbbbbbb};       // grey 187
inline const juce::Colour browserHeader{0xff141414};      // the view paints its header with this
inline const juce::Colour browserList{0xff2b2b2b};        // the view paints its list backgrounds with this
inline const juce::Colour browserRowSelected{0xff555555}; // ...a selected row with this
inline const juce::Colour browserVeil{0xaa000000};        // ...the overlays' veil with this
inline const juce::Colour browserBox{0xff333333};         // ...the overlays' boxes with this
inline const juce::Colour browserField{0xffeeeeee};       // ...the name field with this
inline const juce::Colour browserFieldText{0xff3d3d3d};
inline const juce::Colour buttonGreen{0xff4f8275};
inline const juce::Colour buttonBlue{0xff4a6b8e};
inline const juce::Colour buttonRed{0xffa54d47};
inline const juce::Colour buttonYellow{0xffb88c2a};
inline const juce::Colour buttonGrey{0xff4a4a4a};
inline const juce::Colour buttonLabel{0xfff7f4ef};
inline const juce::Colour buttonLabelFaint{0x66f7f4ef};
inline const juce::Colour trashDim{0xff8c4541};
inline const juce::Colour trashBright{0xffef5a4c};
} // namespace palette

// The editor's layout, as its layout code places the widgets (display pixels).
namespace layout
{
inline const juce::Rectangle<float> editor{0, 0, 895, 335};

inline const juce::Rectangle<float> gainKnob{55, 79, 106, 106};
inline const juce::Rectangle<float> lowCutKnob{41, 210, 60, 60};
inline const juce::Rectangle<float> highCutKnob{116, 210, 60, 60};
inline const juce::Rectangle<float> roomList{224, 48, 166, 240};
inline const juce::Rectangle<float> micSwitch{407, 47, 62, 62};
inline const juce::Rectangle<float> characterSwitch{407, 136, 62, 62};
inline const juce::Rectangle<float> preDelayKnob{407, 227, 60, 60};
inline const juce::Rectangle<float> syncCheckbox{487, 255, 31, 31};
inline const juce::Rectangle<float> noteOpener{490, 228, 24, 24};
inline const juce::Rectangle<float> duckerSwitch{570, 41, 37, 21};
inline const juce::Rectangle<float> duckerMeter{660, 49, 131, 21};
inline const juce::Rectangle<float> thresholdSlider{660, 70, 131, 21};
inline const juce::Rectangle<float> attackSlider{660, 91, 131, 21};
inline const juce::Rectangle<float> releaseSlider{660, 113, 131, 21};
inline const juce::Rectangle<float> fatnessKnob{625, 156, 60, 60};
inline const juce::Rectangle<float> spreadKnob{700, 156, 60, 60};
inline const juce::Rectangle<float> spreadTypeSwitch{768, 163, 47, 47};
inline const juce::Rectangle<float> stereoKnob{605, 260, 36, 36};
inline const juce::Rectangle<float> dryKnob{661, 246, 64, 64};
inline const juce::Rectangle<float> wetKnob{736, 246, 64, 64};
inline const juce::Rectangle<float> lockCheckbox{803, 299, 30, 30};
inline const juce::Rectangle<float> leftMeter{844, 56, 8, 250};
inline const juce::Rectangle<float> rightMeter{854, 56, 8, 250};
inline const juce::Rectangle<float> presetBar{895 - 352, 0, 340, 33};
inline const juce::Rectangle<float> versionText{12, 335 - 14, 895 - 24, 14};

// The small rotary switch draws its knob image into this box inside its own bounds.
inline const juce::Rectangle<float> spreadTypeKnobBox{5, 9, 29, 29};

// Rotary switches: ticks from the ring radius outwards, icons further out.
constexpr float switchTickRadius = 27;
constexpr float switchIconRadius = 37;
constexpr float smallSwitchTickRadius = 16;

// Captions, as the editor draws them: 14 pixels high in a box of 16.5 whose top sits
// captionRise above the widget's bottom edge; the ducker captions end 5 pixels left of their
// slider.
constexpr float captionHeight = 14;
constexpr float captionBoxHeight = 16.5f;
constexpr float captionRise = 4;
constexpr float duckerCaptionGap = 5;

// The level meters' segments, from the bottom, and the height of one square.
constexpr int levelMeterSegments = 25;
constexpr float meterSegmentSize = 7.5f;
} // namespace layout

// The faceplate: where its materials and sections go (display pixels).
namespace faceplate
{
// The ceramic header carries the product name and the preset bar; the ceramic footer the
// maker's name and the editor's version text.
constexpr float headerHeight = 35;
constexpr float footerTop = 323;

// Dividers between the sections of the plate: input | room | ducker, modulation and output |
// meters. The vertical ones run the whole plate, the horizontal ones across the right block.
constexpr float inputRoomDivider = 204;
constexpr float roomRightDivider = 543; // under the preset bar's left end
constexpr float rightMetersDivider = 838;
constexpr float duckerModulationDivider = 145;
constexpr float modulationOutputDivider = 237;
constexpr float dividerInset = 8; // how far a divider stops short of the plate's edges

// Recessed wells, drawn plain: the widgets in them draw their own tracks and texts.
inline const juce::Rectangle<float> roomWell = layout::roomList.expanded(6, 6);
constexpr float roomWellCorner = 6;
constexpr float roomTickColumn = 24; // the room list's tick column, left of the names
inline const juce::Rectangle<float> meterWell = layout::leftMeter.getUnion(layout::rightMeter).expanded(4, 5);
constexpr float meterWellCorner = 5;
inline const juce::Rectangle<float> duckerMeterSlot{layout::duckerMeter.getX() - 3,
                                                    layout::duckerMeter.getCentreY() - 5,
                                                    layout::duckerMeter.getWidth() + 6, 10};

// The level scale printed right of the meters, in dB.
constexpr float meterScaleMarks[] = {0, -6, -12, -24, -48};
constexpr float meterScaleTickLength = 3;
constexpr float meterScaleFigureHeight = 7.5f;

// Product name at the header's left, the maker's name at the footer's left.
constexpr float logoLeft = 18;
constexpr float logoMarkDiameter = 19;
constexpr float productNameHeight = 22;
constexpr float productNameTracking = 0.22f;
constexpr float taglineHeight = 9.5f;
constexpr float makerNameHeight = 9;
constexpr float makerNameTracking = 0.35f;

// The window of the preset bar: a recessed pill across the bar.
constexpr float presetWindowInset = 4;
} // namespace faceplate

// The knob images (display pixels). A knob image turns about its centre inside the value arc
// the knob draws at (side - 1) / 2, so each must stay clear of that arc and its end ticks.
namespace knobs
{
constexpr float bigDiameter = 86;         // 106-pixel knob: arc at 52.5, ticks from 47.5
constexpr float mediumDiameter = 46;      // 60- and 64-pixel knobs and the 62-pixel switches
constexpr float smallYellowDiameter = 26; // 36-pixel knob: arc at 17.5, ticks from 15.5
constexpr float smallGreyBox = 29;        // the small switch stretches its image over 29 pixels
constexpr float smallGreyCapDiameter = 27;

constexpr float faceFraction = 0.78f; // face radius over the knob radius
constexpr float skirtRidgeWidth = 0.7f;
constexpr float pointerInner = 0.30f; // pointer from this fraction of the radius...
constexpr float pointerOuter = 0.93f; // ...to this one
constexpr float pointerWidthFraction = 0.075f;
constexpr float pointerMinimumWidth = 1.6f;

// The seat on the faceplate under each knob: shadow and a recessed collar just wider than the
// image.
constexpr float seatCollarWidth = 1.5f;
constexpr float seatShadowSoftness = 3.5f;
constexpr float seatShadowDrop = 1.6f;
} // namespace knobs

// The small controls (display pixels).
namespace controls
{
constexpr float tickSize = 12;
constexpr float micIconSize = 16;
constexpr float checkboxSize = 16;
constexpr float toggleWidth = 34; // On / Off, in a 37 x 21 widget
constexpr float toggleHeight = 18;
constexpr float lockSize = 16;         // in a 30 x 30 widget, clear of the footer
constexpr float arrowImageSize = 40;   // the preset bar draws its arrows at 40 x 40...
constexpr float arrowVisibleSize = 33; // ...clipped to squares as high as the bar
constexpr float noteSize = 18;         // on 24 x 24 note buttons
} // namespace controls

// The preset browser's pictures (display pixels unless named stored).
namespace browser
{
constexpr int framePieceStored = 32;
constexpr int frameLineInsetStored = 22; // outer edge of the border line from the piece's edge
constexpr int frameLineWidthStored = 2;
constexpr float frameCornerRadiusStored = 6;
// The shadow outside the line: opacity (of 255) at the line and at its far end, and its reach.
constexpr int shadowFarOpacity = 2;
constexpr int shadowTopOpacity = 25;
constexpr int shadowTopReachStored = 10;
constexpr int shadowSideOpacity = 59;
constexpr int shadowSideReachStored = 16;
constexpr int shadowBottomOpacity = 94;
constexpr int shadowBottomReachStored = 22;

constexpr float buttonCorner = 3.5f;
constexpr float buttonLabelHeight = 11;
constexpr float buttonIconSize = 9;
constexpr float captionCapHeightFraction = 0.74f; // column captions fill this much of their height
} // namespace browser
} // namespace artwork
