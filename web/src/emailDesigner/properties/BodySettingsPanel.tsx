import { useLabel } from "../editor/designerServices";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { ColorField, FontFamilyField, NumberField } from "./controls";
import { numberOr } from "./sizeWithUnit";

/** Page-wide settings: background, content width, font and size. */
export function BodySettingsPanel() {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const body = useEmailSelector((state) => state.editor.bodySettings);
  return (
    <div className="p-2" data-panel="body">
      <h6>{label("body_settings", "Body Settings")}</h6>
      <ColorField
        label={label("background_color", "Background Color")}
        value={body.backgroundColor}
        onChange={(value) => dispatch(editorActions.updateBodySettings({ backgroundColor: value }))}
      />
      <NumberField
        label={label("content_width", "Content Width (px)")}
        value={body.contentWidth}
        min={320}
        max={960}
        onChange={(text) => dispatch(editorActions.updateBodySettings({ contentWidth: numberOr(text, 800) }))}
      />
      <FontFamilyField
        value={body.fontFamily}
        onChange={(value) => dispatch(editorActions.updateBodySettings({ fontFamily: value }))}
      />
      <NumberField
        label={label("default_font_size", "Default Font Size (px)")}
        value={body.defaultFontSize}
        min={8}
        max={72}
        onChange={(text) =>
          dispatch(editorActions.updateBodySettings({ defaultFontSize: numberOr(text, 14) }))
        }
      />
    </div>
  );
}
