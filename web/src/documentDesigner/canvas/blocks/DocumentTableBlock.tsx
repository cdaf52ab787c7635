import { memo, useMemo, type CSSProperties } from "react";
import type { DocumentLine, StyleBag } from "../../model/designFormat";
import { blockOptions, effectiveBlockStyle } from "../../store/styleKeys";
import { tableColumnCatalog } from "../documentCatalogs";
import {
  designLabelName,
  formatDesignMoney,
  formatTotalQuantity,
  shownTableColumns,
  tableColumnWidths,
  type MoneyFormat,
} from "../documentTableLayout";
import type { BlockFrameProps } from "../GridBlockFrame";
import { DraggableHeading } from "./DraggableHeading";
import { GridBlockFrame } from "../GridBlockFrame";
import { useBlockData } from "../designerHooks";
import { replacePlaceholders } from "../placeholderText";
import { TotalsRows, totalsRows, type TotalsStyles } from "./TotalsRows";

function css(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

/** The row style and the sub-total and final styles of a table of figures. */
export function tableStyles(
  style: StyleBag,
  options: StyleBag,
): { row: CSSProperties; totals: TotalsStyles } {
  const row: CSSProperties = {
    fontWeight: css(style.fontWeight) ?? (style.fontWeight === true ? "bold" : undefined),
    fontStyle: css(style.fontStyle),
    textDecoration: css(style.textDecoration),
    lineHeight: typeof style.lineHeight === "number" ? `${style.lineHeight}px` : css(style.lineHeight),
    color: css(style.color),
    borderColor: css(style.borderColor),
  };
  const sub: CSSProperties = {
    ...row,
    color: css(options.subTotalTextColor) ?? row.color,
    borderColor: css(options.subTotalBorderColor) ?? row.borderColor,
    backgroundColor: css(options.subTotalBackgroundColor),
  };
  const final: CSSProperties = {
    ...sub,
    color: css(options.footerTextColor) ?? sub.color,
    borderColor: css(options.footerBorderColor) ?? sub.borderColor,
    backgroundColor: css(options.footerBackgroundColor) ?? sub.backgroundColor,
  };
  return { row, totals: { sub, final } };
}

function rowBackground(options: StyleBag, index: number): string | undefined {
  const mode = options.rowBgColor;
  const odd = index % 2 === 1;
  if (mode === "all" || (mode === "alternateOdd" && odd) || (mode === "alternateEven" && !odd))
    return css(options.rowBackgroundColor);
  return undefined;
}

type TableLineRowProps = {
  line: DocumentLine;
  first: boolean;
  last: boolean;
  columns: readonly string[];
  rowStyle: CSSProperties;
  background: string | undefined;
  money: MoneyFormat;
  withDescription: boolean;
  descriptionSize: string | undefined;
};

/**
 * One line of the document. The editor's preview hands over the same object for a line that did
 * not change, so a keystroke draws only the line it changed.
 */
const TableLineRow = memo(function TableLineRow({
  line,
  first,
  last,
  columns,
  rowStyle,
  background,
  money,
  withDescription,
  descriptionSize,
}: TableLineRowProps) {
  return (
    <tr
      className={["item", first && "first", last && "last"].filter(Boolean).join(" ")}
      style={{ ...rowStyle, backgroundColor: background }}
    >
      {columns.map((field) => {
        const value = line[field];
        return (
          <td key={field} className={tableColumnCatalog[field]?.right ? "text-end" : undefined}>
            {value?.number ? formatDesignMoney(value.value, money) : value?.value}
            {field === "productName" && withDescription && line.productDescription?.value && (
              <div className="description" style={{ fontSize: descriptionSize }}>
                {line.productDescription.value}
              </div>
            )}
          </td>
        );
      })}
    </tr>
  );
});

export function DocumentTableBlock({ frame }: { frame: BlockFrameProps }) {
  const { design, labels, placeholders, data, money } = useBlockData();
  const { template, cell } = frame;
  // Kept while the block and its design stay the same, so that the rows can skip drawing again.
  const { style, options, rowStyle, totalsStyle } = useMemo(() => {
    const blockStyle = effectiveBlockStyle(cell, template.baseStyle);
    const blockOptionsBag = blockOptions(cell);
    const styles = tableStyles(blockStyle, blockOptionsBag);
    return { style: blockStyle, options: blockOptionsBag, rowStyle: styles.row, totalsStyle: styles.totals };
  }, [cell, template.baseStyle]);
  const columns = useMemo(
    () => shownTableColumns(template, design.documentColumns),
    [template, design.documentColumns],
  );
  const widths = tableColumnWidths(columns, template.columnWidth);
  const captionSpan = Math.max(1, columns.length - 1);
  const withDescription = design.documentColumns.showProductDescription !== false;
  const hasTotalsBlock = template.grid.placements.some(
    (p) => p.blockId === "totalsSummary" && p.status !== false,
  );
  const descriptionSize = typeof style.fontSize === "number" ? `${style.fontSize - 2}px` : undefined;
  const headingStyle: CSSProperties = {
    ...rowStyle,
    color: css(options.headingTextColor) ?? rowStyle.color,
    borderColor: css(options.headingBorderColor) ?? rowStyle.borderColor,
    backgroundColor: css(options.headingBackgroundColor),
  };
  return (
    <GridBlockFrame frame={frame}>
      <table id="document-lines-table" style={{ tableLayout: "fixed", width: "100%" }}>
        <thead>
          <tr className="heading">
            {columns.map((field) => {
              const column = tableColumnCatalog[field];
              return (
                <DraggableHeading
                  key={field}
                  field={field}
                  template={template}
                  style={{ ...headingStyle, width: `${widths[field]}%` }}
                  className={column?.right ? "text-end" : undefined}
                >
                  {(column && designLabelName(column.labelKey, design)) ??
                    labels[column?.standardLabel ?? field] ??
                    field}
                </DraggableHeading>
              );
            })}
          </tr>
        </thead>
        <tbody>
          {data.lines.map((line, index) => (
            <TableLineRow
              key={index}
              line={line}
              first={index === 0}
              last={index === data.lines.length - 1}
              columns={columns}
              rowStyle={rowStyle}
              background={rowBackground(options, index)}
              money={money}
              withDescription={withDescription}
              descriptionSize={descriptionSize}
            />
          ))}
          {design.documentColumns.showTotalRowQuantity === true && (
            <tr className="totals sub-total total-row-quantity" style={totalsStyle.sub}>
              <td className="total-label text-end" colSpan={captionSpan}>
                {designLabelName("total_row_quantity_amount", design) ??
                  replacePlaceholders("[labelAmountTotalRowQuantity]", placeholders)}
              </td>
              <td className="text-end total-amount">{formatTotalQuantity(data.lines, money)}</td>
            </tr>
          )}
          {!hasTotalsBlock && (
            <TotalsRows
              rows={totalsRows(design, labels, placeholders, data.totals)}
              money={money}
              captionSpan={captionSpan}
              styles={totalsStyle}
            />
          )}
        </tbody>
      </table>
    </GridBlockFrame>
  );
}

export function TotalsSummaryBlock({ frame }: { frame: BlockFrameProps }) {
  const { design, labels, placeholders, data, money } = useBlockData();
  const style = effectiveBlockStyle(frame.cell, frame.template.baseStyle);
  const { totals } = tableStyles(style, blockOptions(frame.cell));
  return (
    <GridBlockFrame frame={frame}>
      <table className="document-totals-table">
        <tbody>
          <TotalsRows
            rows={totalsRows(design, labels, placeholders, data.totals)}
            money={money}
            captionSpan={1}
            styles={totals}
          />
        </tbody>
      </table>
    </GridBlockFrame>
  );
}
