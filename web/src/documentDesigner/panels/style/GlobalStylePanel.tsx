import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";
import { AlignButtons, ColorRow, FontButtons, Group, PaddingGroup, SelectRow } from "./StyleControls";
import { fontSteps, pdfFonts } from "./themes";

const noStyle: Record<string, unknown> = {};

/** The style of the whole document; blocks keep their own where they override it. */
export function GlobalStylePanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const values = useDesignerSelector((state) => state.document_design.design.template.baseStyle) ?? noStyle;
  const onStyle = (key: string, value: unknown) =>
    dispatch({ type: "UPDATE_BLOCK_STYLE", block: null, style: { [key]: value } });
  return (
    <div id="toolbar-panel">
      <h6 className="doc-editor__section-title">{label("document_base_style", "Document global style")}</h6>
      <p className="small text-muted">
        {label(
          "document_base_style_hint",
          "Applies to the whole document — a block keeps its own style only where you override it.",
        )}
      </p>
      <Group title={label("font", "Typography")}>
        <ColorRow
          caption={label("font_color", "Font colour")}
          name="color"
          values={values}
          onStyle={onStyle}
        />
        <ColorRow
          caption={label("background_color", "Background colour")}
          name="backgroundColor"
          values={values}
          onStyle={onStyle}
        />
        <SelectRow
          caption={label("font_size", "Font size")}
          name="fontSize"
          values={values}
          options={fontSteps}
          onStyle={onStyle}
          empty=""
        />
        <SelectRow
          caption={label("font_family", "Font family")}
          name="fontFamily"
          values={values}
          options={pdfFonts}
          onStyle={onStyle}
          empty=""
        />
        <div className="doc-editor__field">
          <AlignButtons values={values} onStyle={onStyle} />
        </div>
        <div className="doc-editor__field">
          <FontButtons values={values} onStyle={onStyle} />
        </div>
      </Group>
      <PaddingGroup title={label("padding", "Spacing")} values={values} onStyle={onStyle} />
    </div>
  );
}
