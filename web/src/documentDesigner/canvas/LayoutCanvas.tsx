import { useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import type { DesignTemplate } from "../model/designFormat";
import { breaksAtOrAbove, pageBreaks, pageRanges } from "../geometry/pageBreaks";
import { pageGapPx, pageScale, rowHeightOnScreen } from "../geometry/pageGeometry";
import { blockComponentFor } from "./blockRegistry";
import { useDesignerSelector } from "./designerHooks";
import { HiddenBlockPlaceholder } from "./HiddenBlockPlaceholder";
import { PageBand, PageNumberLine } from "./PageBands";

export type LayoutCanvasProps = {
  template: DesignTemplate;
  isTemplateDesigner: boolean;
  activeDocumentType?: string | null;
  minHeight?: number;
  /**
   * The narrowest width the page is laid out at: in a narrower column it is laid out at this
   * width and drawn scaled down to fit, whole. Without it the page takes the column's width.
   */
  fitFromWidth?: number;
  labels: Record<string, string>;
};

/**
 * The width the canvas has (0 until measured) and the height of what it draws, measured again
 * whenever either changes.
 */
function useMeasuredBox() {
  const ref = useRef<HTMLDivElement>(null);
  const drawingRef = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(0);
  const [drawingHeight, setDrawingHeight] = useState(0);
  useLayoutEffect(() => {
    const element = ref.current;
    const drawing = drawingRef.current;
    if (!element || !drawing) return;
    const measure = () => {
      setWidth(element.clientWidth);
      setDrawingHeight(drawing.offsetHeight);
    };
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    observer.observe(drawing);
    return () => observer.disconnect();
  }, []);
  return { ref, drawingRef, width, drawingHeight };
}

/** The design's grid drawn as page sheets with the blocks on them, the bands around them. */
export function LayoutCanvas({
  template,
  isTemplateDesigner,
  activeDocumentType,
  minHeight = 800,
  fitFromWidth,
  labels,
}: LayoutCanvasProps) {
  const { ref, drawingRef, width: available, drawingHeight } = useMeasuredBox();
  const layoutWidth = fitFromWidth && available > 0 && available < fitFromWidth ? fitFromWidth : available;
  const scale = layoutWidth > 0 ? available / layoutWidth : 1;
  const documentTypes = useDesignerSelector((state) => state.documentTypes);
  const config = template.grid?.config ?? { columns: 24, rowHeightPx: 24, rows: 40 };
  const columns = config.columns || 24;
  const designRowHeight = config.rowHeightPx || 24;
  const canvasWidth = Math.round(layoutWidth * pageScale(template.pageSize, template.orientation));
  const rowHeight = rowHeightOnScreen(canvasWidth, columns, designRowHeight);
  const layoutMinHeight = minHeight / scale;
  const totalRows = Math.max(config.rows ?? 0, Math.ceil(layoutMinHeight / rowHeight));
  const placements = template.grid?.placements ?? [];
  const breaks = pageBreaks(placements, totalRows, template.pageSize, template.orientation);
  const pages = pageRanges(breaks, totalRows);
  const gap = pageGapPx(rowHeight);
  const page = template.page ?? {};
  const base = typeof template.base === "string" && template.base ? template.base : "default";
  const wrapStyle: CSSProperties = {
    width: canvasWidth ? `${canvasWidth}px` : undefined,
    colorScheme: "light",
  };
  const sheetColour =
    typeof template.baseStyle?.backgroundColor === "string" ? template.baseStyle.backgroundColor : "#fff";
  const typeLabel = activeDocumentType
    ? (documentTypes[activeDocumentType]?.label ?? activeDocumentType)
    : "";
  const canvasStyle: CSSProperties = {
    gridTemplateColumns: `repeat(${columns}, 1fr)`,
    gridTemplateRows: `repeat(${totalRows}, ${rowHeight}px)`,
    width: canvasWidth ? `${canvasWidth}px` : undefined,
    minHeight: `${Math.max(layoutMinHeight, totalRows * rowHeight + gap * breaks.length)}px`,
  };
  const scaled = scale < 1;
  return (
    <div
      ref={ref}
      className="doc-canvas__layout"
      style={scaled ? { height: `${Math.ceil(drawingHeight * scale)}px` } : undefined}
    >
      <div
        ref={drawingRef}
        className="doc-canvas__drawing"
        data-scale={scaled ? scale.toFixed(3) : undefined}
        style={
          scaled
            ? ({
                width: `${layoutWidth}px`,
                transform: `scale(${scale})`,
                "--doc-canvas-scale": scale,
              } as CSSProperties)
            : undefined
        }
      >
        {page.header?.status !== false && (
          <div className="doc-editor__hf-wrap doc-editor__hf-wrap--header" style={wrapStyle}>
            <PageBand which="header" area={page.header ?? {}} labels={labels} />
          </div>
        )}
        <div
          id="invoice-box"
          data-bs-theme="light"
          className={`invoice-box invoice-box--grid design-${base}`}
          style={canvasStyle}
        >
          {pages.map((range, index) => (
            <div
              key={range.from}
              className={`doc-page-sheet${isTemplateDesigner ? " doc-page-sheet--grid" : ""}`}
              style={{
                top: `${(range.from - 1) * rowHeight + gap * index}px`,
                height: `${(range.to - range.from) * rowHeight}px`,
                backgroundColor: sheetColour,
              }}
            >
              {pages.length > 1 && (
                <span className="doc-page-sheet__label">{`${labels.page || "Page"} ${index + 1}`}</span>
              )}
            </div>
          ))}
          {placements.map((cell) => {
            if (cell.status === false) return null;
            const Block = blockComponentFor(cell.blockId);
            if (!Block) return null;
            const pageOffset = gap * breaksAtOrAbove(breaks, cell.row);
            if (
              activeDocumentType &&
              template.overrides?.[activeDocumentType]?.blocks?.[cell.blockId]?.status === false
            ) {
              return (
                <HiddenBlockPlaceholder
                  key={cell.id}
                  cell={cell}
                  documentType={activeDocumentType}
                  typeLabel={typeLabel}
                  labels={labels}
                  pageOffset={pageOffset}
                />
              );
            }
            const frame = { blockId: cell.blockId, cell, template, isTemplateDesigner, pageOffset };
            return <Block key={cell.id} frame={frame} />;
          })}
        </div>
        {page.footer?.status !== false && (
          <div className="doc-editor__hf-wrap doc-editor__hf-wrap--footer" style={wrapStyle}>
            <PageBand which="footer" area={page.footer ?? {}} labels={labels} />
          </div>
        )}
        {page.pageNumber?.status !== false && (
          <div className="doc-editor__hf-wrap" style={wrapStyle}>
            <PageNumberLine area={page.pageNumber ?? {}} />
          </div>
        )}
      </div>
    </div>
  );
}
