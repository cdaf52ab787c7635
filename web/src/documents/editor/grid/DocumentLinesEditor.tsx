import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { usePermissions } from "../../../foundation/frame/usePermissions";
import { getCurrencySymbolFor } from "../../../foundation/format/numberFormat";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentForm } from "../../model/documentForm";
import { isCreditDocumentType, isPurchaseDocumentType } from "../../../shared/documents/documentTypes";
import type { ActivePriceList } from "../../model/priceList";
import { AddProductsDialog } from "../linesImport/AddProductsDialog";
import { LinesImportDialog, openLinesImportEvent } from "../linesImport/LinesImportDialog";
import type { DocumentEditor } from "../useDocumentEditor";
import { useProductSearch } from "../../../shared/products/productSearch";
import { DocumentLineRow } from "./DocumentLineRow";
import { gridKeyNavigation } from "../../../foundation/ui/gridKeyNavigation";
import {
  columnCount,
  effectiveLineColumns,
  hsnColumnAvailable,
  lineColumnKeys,
  loadLineColumns,
  saveLineColumns,
  type LineColumnKey,
} from "./lineColumns";
import { hasPricedProductLine } from "./lineProducts";
import { PriceModeButton } from "./PriceModeButton";
import { LinesToolbar } from "./LinesToolbar";
import { useLineWindow } from "./useLineWindow";
import "./linesGrid.css";

export type LineOperations = Pick<
  DocumentEditor,
  | "setLine"
  | "addLine"
  | "addTextLine"
  | "addSubTotalLine"
  | "addDepositLine"
  | "addHeaderLine"
  | "insertGroupLines"
  | "insertLinesBelow"
  | "removeLine"
  | "duplicateLine"
  | "reorderLines"
  | "importLines"
  | "togglePriceIncludesVat"
  | "setField"
>;

export type DocumentLinesEditorProps = {
  config: DocumentFormConfig;
  documentType: string;
  form: DocumentForm;
  operations: LineOperations;
  activePriceList: ActivePriceList | null;
  readOnly: boolean;
  /** The totals panel, placed at the right of the lines toolbar. */
  totalsPanel?: ReactNode;
};

type Dialog = "bulk" | "import" | null;

const columnHeaders: Record<LineColumnKey, [string, string] | null> = {
  rowNumber: null,
  productNumber: ["label.product", "Product #"],
  articleCode: ["label.article", "Article"],
  hsn: ["label.line_hsn_code", "HSN / SAC"],
  productDescription: ["label.ext_desc", "Ext. desc."],
  dateProduct: ["label.date", "Date"],
  quantity: ["label.qty", "Qty"],
  quantityColli: ["label.colli", "Colli"],
  unit: ["label.unit", "Unit"],
  unitPrice: null,
  purchasePrice: ["label.cost", "Cost"],
  taxCode: null,
  amountTax: null,
  discount: ["label.discount", "Discount"],
  amountCogs: ["label.cogs", "COGS"],
  amountTotal: ["label.total", "Total"],
  profit: ["label.profit", "Profit"],
  productSupplierId: ["label.supplier_code", "Supplier code"],
  accountingCost: ["label.buyer_accounting_code", "Buyer's accounting code"],
  productNameLocal: ["label.local_name", "Local name"],
  stockLocation: ["label.location", "Location"],
};

const columnWidths: Record<LineColumnKey, number> = {
  rowNumber: 30,
  productNumber: 90,
  articleCode: 90,
  hsn: 140,
  productDescription: 120,
  dateProduct: 150,
  quantity: 70,
  quantityColli: 70,
  unit: 80,
  unitPrice: 100,
  purchasePrice: 100,
  taxCode: 160,
  amountTax: 80,
  discount: 110,
  amountCogs: 80,
  amountTotal: 90,
  profit: 80,
  productSupplierId: 100,
  accountingCost: 120,
  productNameLocal: 110,
  stockLocation: 100,
};

/** The document's lines: the table, its toolbar and the dialogs that add lines in bulk. */
export function DocumentLinesEditor({
  config,
  documentType,
  form,
  operations,
  activePriceList,
  readOnly,
  totalsPanel,
}: DocumentLinesEditorProps) {
  const { t } = useTranslation();
  const { term: taxTerm, regime } = useTaxTerm();
  const { can } = usePermissions();
  const [columns, setColumns] = useState(loadLineColumns);
  const [dialog, setDialog] = useState<Dialog>(null);
  const prefetchedProducts = useProductSearch(!readOnly);
  const body = useRef<HTMLTableSectionElement>(null);
  const lineKeys = useMemo(
    () => form.lines.map((line, index) => line.clientKey || `new-${index}`),
    [form.lines],
  );
  const shown = useLineWindow(lineKeys, body);

  useEffect(() => {
    const open = () => setDialog("import");
    window.addEventListener(openLinesImportEvent, open);
    return () => window.removeEventListener(openLinesImportEvent, open);
  }, []);

  const isGst = regime === "gst_in";
  const hsnAvailable = hsnColumnAvailable(isGst, form.lines);
  const effective = useMemo(() => effectiveLineColumns(columns, hsnAvailable), [columns, hsnAvailable]);
  const { visible } = columnCount(effective);
  const spanColumns = visible + 1;
  const isPurchase = isPurchaseDocumentType(documentType);
  const isCredit = isCreditDocumentType(documentType);
  const currencySymbol = useMemo(
    () => getCurrencySymbolFor(form.currency || null, config.currencySymbol),
    [form.currency, config.currencySymbol],
  );
  // A fixed layout keeps a changed cell from laying out the whole table again.
  const tableMinWidth = useMemo(
    () =>
      Math.max(
        600,
        lineColumnKeys.reduce((sum, key) => sum + (effective[key] ? columnWidths[key] : 0), 0) +
          200 +
          68 +
          40,
      ),
    [effective],
  );
  const canCreateProduct = can("PRODUCT.CREATE");
  const { addLine, reorderLines, setLine, removeLine, duplicateLine, insertGroupLines, insertLinesBelow } =
    operations;
  const onKeyDown = useMemo(() => gridKeyNavigation(addLine), [addLine]);
  const toggleColumn = useCallback((key: LineColumnKey) => {
    setColumns((current) => {
      const next = { ...current, [key]: !current[key] };
      saveLineColumns(next);
      return next;
    });
  }, []);

  // The head row changes with the columns and the price mode, not with each keystroke in a line.
  const hasPrices = hasPricedProductLine(form.lines);
  const { togglePriceIncludesVat } = operations;
  const headerCells = useMemo(() => {
    const header = (key: LineColumnKey) => {
      if (key === "rowNumber") return "#";
      if (key === "unitPrice") {
        return (
          <PriceModeButton
            priceIncludesVat={form.priceIncludesVat}
            taxTerm={taxTerm}
            hasPrices={hasPrices}
            onToggle={togglePriceIncludesVat}
          />
        );
      }
      if (key === "taxCode") return taxTerm;
      if (key === "amountTax") return `${taxTerm} amt`;
      const [labelKey, label] = columnHeaders[key] ?? ["", ""];
      return t(labelKey, label);
    };
    return lineColumnKeys.flatMap((key) => {
      const cells = [];
      if (effective[key]) {
        cells.push(
          <th key={key} style={{ width: columnWidths[key] }}>
            {header(key)}
          </th>,
        );
      }
      if (key === "hsn") {
        cells.push(
          <th key="description" className="qv-lines-head-description">
            {t("label.description_product", "Description / Product")}
          </th>,
        );
      }
      return cells;
    });
  }, [effective, form.priceIncludesVat, hasPrices, t, taxTerm, togglePriceIncludesVat]);

  return (
    <section id="document-form-lines-section" className={`qv-lines${readOnly ? " qv-lines--locked" : ""}`}>
      <fieldset disabled={readOnly} className="qv-lines__fieldset">
        {form.lines.length === 0 ? (
          <p className="qv-lines-empty">
            {t("label.no_lines_yet_click_add_line_to_start", 'No lines yet — click "Add line" to start.')}
          </p>
        ) : (
          <div className="qv-lines-scroll">
            <table className="qv-lines-table" style={{ minWidth: tableMinWidth }}>
              <thead>
                <tr>
                  <th className="qv-lines-head-move" aria-label={t("label.move", "Move")} />
                  {headerCells}
                  <th className="qv-lines-head-buttons" aria-label={t("label.actions", "Actions")} />
                </tr>
              </thead>
              <tbody ref={body} onKeyDown={onKeyDown} onFocus={shown.onFocus} onBlur={shown.onBlur}>
                {shown.padTop > 0 && <LineSpacer height={shown.padTop} columns={spanColumns + 2} />}
                {form.lines.slice(shown.start, shown.end).map((line, offset) => (
                  <DocumentLineRow
                    key={lineKeys[shown.start + offset]}
                    index={shown.start + offset}
                    line={line}
                    config={config}
                    isPurchase={isPurchase}
                    isCredit={isCredit}
                    columns={effective}
                    spanColumns={spanColumns}
                    documentCurrencySymbol={currencySymbol}
                    priceIncludesVat={form.priceIncludesVat}
                    prefetchedProducts={readOnly ? undefined : prefetchedProducts}
                    activePriceList={activePriceList}
                    documentDate={form.dateDocument}
                    taxTerm={taxTerm}
                    isGst={isGst}
                    canCreateProduct={canCreateProduct}
                    isLastLine={shown.start + offset === form.lines.length - 1}
                    canMoveUp={shown.start + offset > 0}
                    canMoveDown={shown.start + offset < form.lines.length - 1}
                    onUpdate={setLine}
                    onRemove={removeLine}
                    onDuplicate={duplicateLine}
                    onInsertGroupLines={insertGroupLines}
                    onInsertLinesBelow={insertLinesBelow}
                    onTabLast={addLine}
                    onMove={reorderLines}
                  />
                ))}
                {shown.padBottom > 0 && <LineSpacer height={shown.padBottom} columns={spanColumns + 2} />}
              </tbody>
            </table>
          </div>
        )}
        <div className="qv-lines-foot">
          <LinesToolbar
            columns={columns}
            effective={effective}
            hsnAvailable={hsnAvailable}
            taxTerm={taxTerm}
            documentLabels={form.documentLabels}
            onToggleColumn={toggleColumn}
            setField={operations.setField}
            addLine={operations.addLine}
            addTextLine={operations.addTextLine}
            addHeaderLine={operations.addHeaderLine}
            addSubTotalLine={operations.addSubTotalLine}
            addDepositLine={operations.addDepositLine}
            onOpenDialog={setDialog}
          />
          {totalsPanel !== undefined && <div className="qv-lines-totals">{totalsPanel}</div>}
        </div>
      </fieldset>
      {dialog === "bulk" && (
        <AddProductsDialog
          config={config}
          documentType={documentType}
          onAdd={operations.importLines}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog === "import" && (
        <LinesImportDialog
          documentType={documentType}
          language={form.language}
          config={config}
          onImport={operations.importLines}
          onClose={() => setDialog(null)}
        />
      )}
    </section>
  );
}

/** Stands for the lines of a long document that are not mounted, at their height. */
function LineSpacer({ height, columns }: { height: number; columns: number }) {
  return (
    <tr className="qv-lines-spacer" aria-hidden="true" style={{ height }}>
      <td colSpan={columns} />
    </tr>
  );
}
