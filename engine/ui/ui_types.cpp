/*
 * Registers sixteen UI component types by name during static initialisation, through constants
 * whose construction does the work. Nothing refers to the constants afterwards, so the whole
 * effect depends on this object file being linked into the program, which calls to
 * ensureRegistered bring about.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/component_types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {
namespace {

// The string is the name documents use for the type, so changing one breaks documents that already
// hold it.
const ComponentType<RectTransform> rectTransformType("RectTransform");
const ComponentType<Canvas> canvasType("Canvas");
const ComponentType<CanvasGroup> canvasGroupType("CanvasGroup");
const ComponentType<Image> imageType("Image");
const ComponentType<RawImage> rawImageType("RawImage");
const ComponentType<Text> textType("Text");
const ComponentType<Button> buttonType("Button");
const ComponentType<Slider> sliderType("Slider");
const ComponentType<Scrollbar> scrollbarType("Scrollbar");
const ComponentType<ScrollRect> scrollRectType("ScrollRect");
const ComponentType<RectMask> rectMaskType("RectMask");
const ComponentType<LayoutElement> layoutElementType("LayoutElement");
const ComponentType<HorizontalLayoutGroup> horizontalType("HorizontalLayoutGroup");
const ComponentType<VerticalLayoutGroup> verticalType("VerticalLayoutGroup");
const ComponentType<GridLayoutGroup> gridType("GridLayoutGroup");
const ComponentType<ContentSizeFitter> fitterType("ContentSizeFitter");

}  // namespace

// The body can be empty: a reference to this function is enough for the linker to take the object
// file from a static library, and the constants above come with it.
void UiTypes::ensureRegistered() {}

}  // namespace engine
