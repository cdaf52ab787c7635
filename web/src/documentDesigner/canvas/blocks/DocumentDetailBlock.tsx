import type { CSSProperties } from "react";
import { blockOptions, effectiveBlockStyle } from "../../store/styleKeys";
import { informationFieldCatalog, informationFieldOrder } from "../documentCatalogs";
import { designLabelName, designLabelValue } from "../documentTableLayout";
import type { BlockFrameProps } from "../GridBlockFrame";
import { GridBlockFrame } from "../GridBlockFrame";
import { labelOr, useBlockData } from "../designerHooks";
import { replacePlaceholders } from "../placeholderText";
import { humanizeSettingKey } from "../../store/perTypeSettings";

function css(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

function chunk<T>(items: T[], size: number): T[][] {
  const rows: T[][] = [];
  for (let start = 0; start < items.length; start += size) rows.push(items.slice(start, start + size));
  return rows;
}

export function DocumentDetailBlock({ frame }: { frame: BlockFrameProps }) {
  const { design, labels, placeholders } = useBlockData();
  const { cell, template } = frame;
  const options = blockOptions(cell);
  const style = effectiveBlockStyle(cell, template.baseStyle);
  const own = Array.isArray(template.informationFieldsOrder) ? template.informationFieldsOrder : [];
  const order = [...own, ...informationFieldOrder.filter((flag) => !own.includes(flag))];
  const fields = order
    .filter((flag) => flag !== "showPageNumber" && design.documentSettings[flag] === true)
    .flatMap((flag) => {
      const entry = informationFieldCatalog[flag];
      if (!entry) return [];
      const captionText =
        designLabelName(entry.labelKey, design) ??
        (entry.labelPlaceholder ? replacePlaceholders(`[${entry.labelPlaceholder}]`, placeholders) : "") ??
        "";
      return [
        {
          flag,
          caption: captionText || labelOr(labels, flag, humanizeSettingKey(flag)),
          value:
            designLabelValue(entry.labelKey, design) ??
            (entry.valuePlaceholder ? replacePlaceholders(`[${entry.valuePlaceholder}]`, placeholders) : ""),
        },
      ];
    });
  const perRow =
    typeof options.columnsCount === "number" && options.columnsCount > 1 ? options.columnsCount : 1;
  const asTable = options.layout === "table";
  const textAlign = css(style.textAlign) as CSSProperties["textAlign"];
  const areaStyle: CSSProperties = {
    color: css(style.color),
    backgroundColor: css(style.backgroundColor),
    fontWeight: css(style.fontWeight),
    fontStyle: css(style.fontStyle),
    textDecoration: css(style.textDecoration),
  };
  const title =
    designLabelName("document_name", design) ?? (design.title || labelOr(labels, "documentName", "Invoice"));
  return (
    <GridBlockFrame frame={frame}>
      <h2
        id="document-title"
        style={{
          color: css(options.headingTextColor),
          backgroundColor: css(options.headingBackgroundColor),
          textAlign,
        }}
      >
        {title}
      </h2>
      <table
        className="document-details"
        style={{ ...areaStyle, textAlign, width: perRow > 1 ? "100%" : undefined }}
      >
        <tbody>
          {chunk(fields, perRow).map((row) => (
            <tr key={row.map((field) => field.flag).join()}>
              {row.map((field) =>
                asTable ? (
                  <td key={field.flag} style={{ border: "1px solid", verticalAlign: "top", padding: "4px" }}>
                    <div className="label fw-bold">{field.caption}:</div>
                    <div className="value">{field.value}</div>
                  </td>
                ) : (
                  <FieldCells key={field.flag} caption={field.caption} value={field.value} />
                ),
              )}
            </tr>
          ))}
        </tbody>
      </table>
    </GridBlockFrame>
  );
}

function FieldCells({ caption, value }: { caption: string; value: string }) {
  return (
    <>
      <td className="document-detail-label">{caption}:</td>
      <td className="document-detail-value">{value}</td>
    </>
  );
}
