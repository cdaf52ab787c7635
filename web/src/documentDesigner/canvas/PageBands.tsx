import { useState, type CSSProperties } from "react";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import type { PageArea } from "../model/designFormat";
import { labelOr, useDesignerDispatch, useDesignerSelector } from "./designerHooks";
import { dropEmptyFieldLines, hasContent, type Placeholders } from "./placeholderText";
import { LayoutHtml } from "./blocks/blockParts";
import { SafeHtml } from "../../foundation/safety/SafeHtml";

export const pageNumberTemplate = "[labelPageNumber] [PAGE_NO]/[PAGES_TOTAL]";

function size(value: unknown): string | undefined {
  if (typeof value === "number") return `${value}px`;
  if (typeof value !== "string" || value.trim() === "") return undefined;
  return /^\d+(\.\d+)?$/.test(value.trim()) ? `${value.trim()}px` : value;
}

function textStyle(style: Record<string, unknown>): CSSProperties {
  const pick = (key: string) =>
    typeof style[key] === "string" || typeof style[key] === "number" ? (style[key] as string) : undefined;
  return {
    color: pick("color"),
    fontFamily: pick("fontFamily"),
    fontSize: size(style.fontSize),
    fontWeight: pick("fontWeight"),
    fontStyle: pick("fontStyle"),
    textDecoration: pick("textDecoration"),
    textAlign: pick("textAlign") as CSSProperties["textAlign"],
  };
}

function Sections({
  area,
  hovered,
  placeholders,
}: {
  area: PageArea;
  hovered: boolean;
  placeholders: Placeholders;
}) {
  const sections = (Array.isArray(area.sections) ? area.sections : []).filter((section) =>
    hasContent(section.content),
  );
  if (sections.length === 0) return null;
  const cell = (section: { id: string; content: string }) => (
    <td key={section.id}>
      {hovered ? (
        <SafeHtml html={section.content} profile="layout" />
      ) : (
        <LayoutHtml html={dropEmptyFieldLines(section.content, placeholders)} placeholders={placeholders} />
      )}
    </td>
  );
  return (
    <table className="company-details doc-editor__hf-sections" style={textStyle(area.style ?? {})}>
      <tbody>
        {area.format === "stacked" ? (
          sections.map((section) => <tr key={section.id}>{cell(section)}</tr>)
        ) : (
          <tr>{sections.map(cell)}</tr>
        )}
      </tbody>
    </table>
  );
}

/** The header or footer band, drawn once above or below the pages. */
export function PageBand({
  which,
  area,
  labels,
}: {
  which: "header" | "footer";
  area: PageArea;
  labels: Record<string, string>;
}) {
  const dispatch = useDesignerDispatch();
  const placeholders = useDesignerSelector((state) => state.placeholders);
  const selected = useDesignerSelector((state) => state.focusBlock === which && state.readOnly !== true);
  const readOnly = useDesignerSelector((state) => state.readOnly === true);
  const [hovered, setHovered] = useState(false);
  const style = area.style ?? {};
  const boxStyle: CSSProperties = {
    minHeight: typeof area.height === "number" ? `${area.height}px` : undefined,
    backgroundColor: typeof style.backgroundColor === "string" ? style.backgroundColor : undefined,
    paddingTop: size(style.paddingTop ?? style.padding),
    paddingRight: size(style.paddingRight ?? style.padding),
    paddingBottom: size(style.paddingBottom ?? style.padding),
    paddingLeft: size(style.paddingLeft ?? style.padding),
    borderTop:
      which === "footer" && area.borderShow !== false
        ? `1px solid ${typeof style.borderColor === "string" ? style.borderColor : "currentColor"}`
        : undefined,
  };
  const image = area.backgroundImageFile
    ? toServiceUrl(`/storage/design_image/${encodeURIComponent(area.backgroundImageFile)}`)
    : null;
  const empty = !image && !(area.sections ?? []).some((section) => hasContent(section.content));
  return (
    <div
      id={which === "footer" ? "footer-container" : undefined}
      className={`doc-editor__hf-band${selected ? " doc-editor__hf-band--selected" : ""}`}
      style={boxStyle}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      onClick={(event) => {
        event.stopPropagation();
        dispatch({ type: "FOCUS_BLOCK_STYLE_BOX", focusBlock: which });
      }}
    >
      {image && (
        <div
          style={{
            textAlign:
              area.backgroundAlign === "center" || area.backgroundAlign === "right"
                ? area.backgroundAlign
                : "left",
          }}
        >
          <img src={image} alt="" />
        </div>
      )}
      {empty ? (
        <div className="doc-editor__hf-placeholder">
          <i
            className={`bi ${which === "header" ? "bi-layout-text-window" : "bi-layout-text-window-reverse"}`}
            aria-hidden="true"
          />{" "}
          {labelOr(labels, which, which === "header" ? "Header" : "Footer")}
        </div>
      ) : (
        // A read-only canvas is a preview: it never shows the sections' raw tokens.
        <Sections area={area} hovered={hovered && !readOnly} placeholders={placeholders} />
      )}
    </div>
  );
}

export function PageNumberLine({ area }: { area: PageArea }) {
  const placeholders = useDesignerSelector((state) => state.placeholders);
  const [hovered, setHovered] = useState(false);
  const format =
    typeof area.format === "string" && hasContent(area.format) ? area.format : pageNumberTemplate;
  const style = area.style ?? {};
  const lineStyle: CSSProperties = {
    textAlign: "right",
    fontSize: size(style.fontSize) ?? "12px",
    color: typeof style.color === "string" ? style.color : undefined,
    fontFamily: typeof style.fontFamily === "string" ? style.fontFamily : undefined,
  };
  const values = { ...placeholders, "[PAGE_NO]": "1", "[PAGES_TOTAL]": "1" };
  return (
    <div
      className="doc-editor__page-number"
      style={lineStyle}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
    >
      {hovered ? (
        <SafeHtml html={format} profile="layout" />
      ) : (
        <LayoutHtml html={format} placeholders={values} />
      )}
    </div>
  );
}
