import { useMemo } from "react";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";
import {
  AlignButtons,
  ColorRow,
  FontButtons,
  Group,
  NumberRow,
  PaddingGroup,
  SelectRow,
} from "./StyleControls";
import { selectedStyleValues } from "./styleValues";
import { fontSteps, pdfFonts } from "./themes";

function useStyleEditor() {
  const dispatch = useDesignerDispatch();
  const block = useDesignerSelector((state) => state.focusBlock);
  const focusPlacementId = useDesignerSelector((state) => state.focusPlacementId);
  const template = useDesignerSelector((state) => state.document_design.design.template);
  const values = useMemo(
    () => selectedStyleValues(block, focusPlacementId, template),
    [block, focusPlacementId, template],
  );
  const onStyle = (key: string, value: unknown) => {
    if (block) dispatch({ type: "UPDATE_BLOCK_STYLE", block, style: { [key]: value } });
  };
  return { block, values, onStyle };
}

/** Font colour, size, family, line height or alignment, and bold, italic and underline. */
export function FontTab() {
  const label = useLabel();
  const { block, values, onStyle } = useStyleEditor();
  return (
    <Group title={label("font", "Font")}>
      <ColorRow caption={label("font_color", "Font colour")} name="color" values={values} onStyle={onStyle} />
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
      {block === "documentTable" ? (
        <SelectRow
          caption={label("line_height", "Line height")}
          name="lineHeight"
          values={values}
          options={fontSteps}
          onStyle={onStyle}
          empty=""
        />
      ) : (
        <div className="doc-editor__field">
          <span className="form-label small d-block">{label("text_align", "Text alignment")}</span>
          <AlignButtons values={values} onStyle={onStyle} />
        </div>
      )}
      <div className="doc-editor__field">
        <FontButtons values={values} onStyle={onStyle} />
      </div>
    </Group>
  );
}

/** Padding, colours, and the detail block's columns or the line table's rows, heading and footer. */
export function StyleTab() {
  const label = useLabel();
  const { block, values, onStyle } = useStyleEditor();
  const colour = (key: string, fallback: string, name: string) => (
    <ColorRow caption={label(key, fallback)} name={name} values={values} onStyle={onStyle} />
  );
  return (
    <>
      <PaddingGroup title={label("padding", "Padding")} values={values} onStyle={onStyle} />
      <Group title={label("color", "Colour")}>
        {colour("border_color", "Border colour", "borderColor")}
        {colour("background_color", "Background colour", "backgroundColor")}
      </Group>
      {block === "documentDetail" && (
        <Group title={label("columns", "Columns")}>
          <SelectRow
            caption={label("columns_count", "Fields per row")}
            name="columnsCount"
            values={values}
            options={{ "1": "1", "2": "2", "3": "3", "4": "4", "5": "5" }}
            onStyle={onStyle}
            empty=""
          />
          <SelectRow
            caption={label("layout", "Layout")}
            name="layout"
            values={values}
            options={{ list: label("list", "List"), table: label("table", "Table") }}
            onStyle={onStyle}
            empty=""
          />
        </Group>
      )}
      {block === "documentTable" && (
        <Group title={label("row", "Row")}>
          {colour("border_color", "Border colour", "rowBorderColor")}
          {colour("background_color", "Background colour", "rowBackgroundColor")}
          <SelectRow
            caption={label("row_bg_color_pattern", "Row colour pattern")}
            name="rowBgColor"
            values={values}
            options={{
              none: label("none", "None"),
              alternateOdd: label("alternateOdd", "Alternate odd"),
              alternateEven: label("alternateEven", "Alternate even"),
              all: label("all", "All"),
            }}
            onStyle={onStyle}
            empty=""
          />
          <NumberRow
            caption={label("line_margin", "Line margin")}
            name="lineMargin"
            values={values}
            onStyle={onStyle}
            shownWhenUnset={1}
          />
        </Group>
      )}
      {(block === "documentDetail" || block === "documentTable") && (
        <Group title={label("heading", "Heading")}>
          {colour("background_color", "Background colour", "headingBackgroundColor")}
          {colour("border_color", "Border colour", "headingBorderColor")}
          {colour("text_color", "Text colour", "headingTextColor")}
        </Group>
      )}
      {block === "documentTable" && (
        <>
          <Group title={label("sub_total", "Sub-total")}>
            {colour("background_color", "Background colour", "subTotalBackgroundColor")}
            {colour("border_color", "Border colour", "subTotalBorderColor")}
            {colour("text_color", "Text colour", "subTotalTextColor")}
          </Group>
          <Group title={label("footer", "Footer")}>
            {colour("background_color", "Background colour", "footerBackgroundColor")}
            {colour("border_color", "Border colour", "footerBorderColor")}
            {colour("text_color", "Text colour", "footerTextColor")}
          </Group>
        </>
      )}
    </>
  );
}

/** The page-break rule of the selected block. */
export function LayoutTab() {
  const label = useLabel();
  const { values, onStyle } = useStyleEditor();
  return (
    <Group title={label("page_break", "Page break")}>
      <SelectRow
        caption={label("page_break", "Page break")}
        name="pageBreak"
        values={values}
        options={{
          "": label("page_break_default", "Standard"),
          avoid: label("page_break_avoid", "Avoid"),
          auto: label("page_break_auto", "Auto"),
          before: label("page_break_before", "Before"),
        }}
        onStyle={onStyle}
      />
    </Group>
  );
}
