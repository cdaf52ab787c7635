import { memo, useCallback, useMemo, useRef, useState, type KeyboardEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { translate } from "../../../foundation/i18n/i18n";
import { DateInput } from "../../../foundation/format/DateInput";
import { formatNumber } from "../../../foundation/format/numberFormat";
import { htmlToText } from "../../../foundation/safety/htmlToText";
import { NumberInput } from "../../../foundation/ui/NumberInput";
import { RichTextEditor } from "../../../foundation/ui/RichTextEditor";
import { HsnCodePicker } from "../../../shared/hsn/HsnCodePicker";
import { HsnRateHint } from "../../../shared/hsn/HsnRateHint";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import { lineTypes, type DocumentLine } from "../../model/documentForm";
import { normalizeQuantity, formatUnitPrice, readDecimal } from "../../model/numberText";
import type { ActivePriceList } from "../../model/priceList";
import type { GroupProduct } from "../operations/lineOperations";
import { ProductComboBox } from "../../../shared/products/ProductComboBox";
import {
  fetchGroupComponents,
  searchProducts,
  type ProductRecord,
} from "../../../shared/products/productSearch";
import type { LineColumns } from "./lineColumns";
import { LineDetailsPopover } from "./LineDetailsPopover";
import {
  applyProductPatch,
  groupProductsOf,
  lineFigures,
  lineFromProduct,
  lineNetText,
  quickProductPatch,
  stockHint,
  taxPercentageOf,
  type LineProductContext,
  type StockFigures,
} from "./lineProducts";
import { QuickProductDialog } from "./QuickProductDialog";

export type DocumentLineRowProps = {
  index: number;
  line: DocumentLine;
  config: DocumentFormConfig;
  isPurchase: boolean;
  isCredit: boolean;
  columns: LineColumns;
  /** Number of table columns between the move buttons and the row buttons. */
  spanColumns: number;
  documentCurrencySymbol: string;
  priceIncludesVat: boolean;
  prefetchedProducts: ProductRecord[] | undefined;
  activePriceList: ActivePriceList | null;
  documentDate: string;
  taxTerm: string;
  isGst: boolean;
  canCreateProduct: boolean;
  isLastLine: boolean;
  canMoveUp: boolean;
  canMoveDown: boolean;
  onUpdate: (index: number, patch: Partial<DocumentLine>) => void;
  onRemove: (index: number) => void;
  onDuplicate: (index: number) => void;
  onInsertGroupLines: (index: number, components: readonly GroupProduct[]) => void;
  onInsertLinesBelow: (index: number, lines: readonly Partial<DocumentLine>[]) => void;
  onTabLast: () => void;
  onMove: (from: number, to: number) => void;
};

const loadProducts = (query: string) => searchProducts(query, 20);
const emptyToNull = (value: string) => (value === "" ? null : value);

/** One line of the lines table; it re-renders only when its own line or the table's settings change. */
export const DocumentLineRow = memo(function DocumentLineRow(props: DocumentLineRowProps) {
  const { line, index } = props;
  // The texts come from the translations cache; the hook renders the row again in a new language.
  useTranslation();

  const moveCell = (
    <td className="qv-line-move">
      <button
        type="button"
        className="qv-line-move__btn"
        disabled={!props.canMoveUp}
        aria-label={translate("label.move_up", "Move up")}
        onClick={() => props.onMove(index, index - 1)}
      >
        <i className="fa-solid fa-chevron-up" aria-hidden="true" />
      </button>
      <button
        type="button"
        className="qv-line-move__btn"
        disabled={!props.canMoveDown}
        aria-label={translate("label.move_down", "Move down")}
        onClick={() => props.onMove(index, index + 1)}
      >
        <i className="fa-solid fa-chevron-down" aria-hidden="true" />
      </button>
    </td>
  );
  const onRemoveKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (event.key === "Tab" && !event.shiftKey && props.isLastLine) {
      event.preventDefault();
      props.onTabLast();
    }
  };
  const buttons = (duplicate: boolean) => (
    <td className="qv-line-buttons">
      {duplicate && (
        <button
          type="button"
          className="qv-line-btn"
          title={translate("label.duplicate_line", "Duplicate line")}
          aria-label={translate("label.duplicate_line", "Duplicate line")}
          onClick={() => props.onDuplicate(index)}
        >
          <i className="fa-regular fa-copy" aria-hidden="true" />
        </button>
      )}
      <button
        type="button"
        className="qv-line-btn qv-line-btn--remove"
        title={translate("label.remove_line", "Remove line")}
        aria-label={translate("label.remove_line", "Remove line")}
        onClick={() => props.onRemove(index)}
        onKeyDown={onRemoveKeyDown}
      >
        <i className="fa-solid fa-trash-can" aria-hidden="true" />
      </button>
    </td>
  );
  const numberCell = props.columns.rowNumber ? <td className="qv-line-number">{index + 1}</td> : null;
  const span = props.spanColumns - (numberCell ? 1 : 0);

  if (line.lineType === lineTypes.text) {
    return (
      <tr data-line-index={index} className="qv-line-row qv-line-row--text">
        {moveCell}
        {numberCell}
        <td colSpan={span}>
          <RichTextEditor
            value={line.extraText}
            onChange={(html) => props.onUpdate(index, { extraText: html ?? "" })}
            placeholder={translate("label.text_note", "Text / note…")}
            rows={2}
          />
        </td>
        {buttons(true)}
      </tr>
    );
  }
  if (line.lineType === lineTypes.subtotal) {
    return (
      <tr data-line-index={index} className="qv-line-row qv-line-row--subtotal">
        {moveCell}
        {numberCell}
        <td colSpan={span} className="qv-line-subtotal">
          <i className="fa-solid fa-equals" aria-hidden="true" />{" "}
          <em>{translate("label.subtotal", "Subtotal")}</em>
        </td>
        {buttons(false)}
      </tr>
    );
  }
  if (line.lineType === lineTypes.deposit) {
    return (
      <tr data-line-index={index} className="qv-line-row qv-line-row--deposit">
        {moveCell}
        {numberCell}
        <td colSpan={span}>
          <div className="qv-line-deposit">
            <input
              className="qv-line-input"
              value={line.description}
              placeholder={translate("label.deposit_description", "Deposit description")}
              onChange={(event) => props.onUpdate(index, { description: event.target.value })}
            />
            <NumberInput
              bare
              className="qv-line-input qv-line-input--amount"
              value={line.priceUnit}
              placeholder={formatNumber(0)}
              onChange={(event) => props.onUpdate(index, { priceUnit: event.target.value })}
            />
          </div>
        </td>
        {buttons(true)}
      </tr>
    );
  }
  if (line.lineType === lineTypes.header) {
    return (
      <tr data-line-index={index} className="qv-line-row qv-line-row--header">
        {moveCell}
        <td colSpan={props.spanColumns}>
          <div className="qv-line-heading">
            <i className="fa-solid fa-heading" aria-hidden="true" />
            <input
              className="qv-line-input qv-line-input--heading"
              value={line.extraText ?? ""}
              placeholder={translate("label.section_header_2", "Section header…")}
              onChange={(event) => props.onUpdate(index, { extraText: event.target.value })}
            />
          </div>
        </td>
        {buttons(true)}
      </tr>
    );
  }
  return <ProductLineRow {...props} moveCell={moveCell} numberCell={numberCell} buttons={buttons(true)} />;
});

type ProductLineRowProps = DocumentLineRowProps & {
  moveCell: ReactNode;
  numberCell: ReactNode;
  buttons: ReactNode;
};

function ProductLineRow(props: ProductLineRowProps) {
  const { line, index, columns, config, onUpdate } = props;
  const [stock, setStock] = useState<StockFigures | null>(null);
  const [detailsAnchor, setDetailsAnchor] = useState<DOMRect | null>(null);
  const detailsOpen = detailsAnchor !== null;
  const [quickName, setQuickName] = useState<string | null>(null);
  const descriptionCell = useRef<HTMLTableCellElement>(null);
  const closeDetails = useCallback(() => setDetailsAnchor(null), []);

  const context: LineProductContext = {
    isPurchase: props.isPurchase,
    isCredit: props.isCredit,
    priceIncludesVat: props.priceIncludesVat,
    activePriceList: props.activePriceList,
    taxCodes: config.taxCodes,
  };
  const update = (patch: Partial<DocumentLine>) => onUpdate(index, patch);
  const withNet = (patch: Partial<DocumentLine>) =>
    update({ ...patch, amountTotal: lineNetText({ ...line, ...patch }, props.priceIncludesVat) });

  const applyProduct = (product: ProductRecord) => {
    update(applyProductPatch(line, product, context));
    setStock({
      isStockItem: product.isStockItem,
      stockQuantity: product.stockQuantity,
      stockMinimalQuantity: product.stockMinimalQuantity,
    });
  };

  const onConfirm = async (products: ProductRecord[]) => {
    const [first, ...rest] = products;
    if (!first) return;
    if (rest.length === 0 && first.isGroup && !first.isImploded) {
      try {
        const components = await fetchGroupComponents(String(first.id));
        if (components.length > 0) {
          props.onInsertGroupLines(index, groupProductsOf(components));
          return;
        }
      } catch {
        // The group is then applied as an ordinary product.
      }
    }
    applyProduct(first);
    if (rest.length > 0)
      props.onInsertLinesBelow(
        index,
        rest.map((product) => lineFromProduct(product, context)),
      );
  };

  // Reading the text out of the description's HTML parses it: once per description, not per keystroke.
  const descriptionText = useMemo(() => htmlToText(line.description), [line.description]);
  const figures = lineFigures(line, props.priceIncludesVat);
  const stockWarning = stockHint(stock, line.quantity);
  const hasDetails = line.description.trim() !== "" || line.ledgerAccountId !== null;
  const textCell = (field: keyof DocumentLine, placeholder: string, maxLength?: number) => (
    <td>
      <input
        className="qv-line-input"
        value={(line[field] as string | null) ?? ""}
        placeholder={placeholder}
        maxLength={maxLength}
        onChange={(event) => update({ [field]: emptyToNull(event.target.value) })}
      />
    </td>
  );
  const readOnlyCell = (value: number, className = "") => (
    <td className={`qv-line-figure ${className}`}>{formatNumber(value)}</td>
  );

  return (
    <tr data-line-index={index} className="qv-line-row qv-line-row--product">
      {props.moveCell}
      {props.numberCell}
      {columns.productNumber && textCell("productNumber", translate("label.p", "P#"))}
      {columns.articleCode && textCell("articleCode", translate("label.code", "Code"))}
      {columns.hsn && (
        <td>
          <HsnCodePicker
            compact
            ariaLabel={translate("label.line_hsn_code", "HSN / SAC")}
            value={line.hsnCode ?? ""}
            onChange={(code) => update({ hsnCode: emptyToNull(code) })}
          />
          <HsnRateHint compact code={line.hsnCode ?? ""} onDate={props.documentDate} />
        </td>
      )}
      <td ref={descriptionCell} className="qv-line-description">
        <div className="qv-line-description__box">
          <ProductComboBox<ProductRecord>
            displayValue={descriptionText || null}
            loadOptions={loadProducts}
            initialOptions={props.prefetchedProducts}
            isPurchase={props.isPurchase}
            ariaLabel={translate("label.description_product", "Description / Product")}
            onConfirm={(products) => void onConfirm(products)}
            onCreate={(text) => update({ productId: null, description: text.trim() })}
            onCreateProduct={props.canCreateProduct ? setQuickName : undefined}
            onClear={() => update({ productId: null, description: "" })}
          />
          <button
            type="button"
            className="qv-line-details-toggle"
            title={
              detailsOpen
                ? translate("label.hide_line_details", "Hide line details")
                : translate("label.show_line_details", "Description and ledger account")
            }
            aria-expanded={detailsOpen}
            onClick={() =>
              setDetailsAnchor(
                detailsOpen ? null : (descriptionCell.current?.getBoundingClientRect() ?? null),
              )
            }
          >
            <i
              className={`fa-solid ${detailsOpen ? "fa-chevron-up" : "fa-chevron-down"}`}
              aria-hidden="true"
            />
            {!detailsOpen && hasDetails && (
              <span className="qv-line-details-toggle__dot" aria-hidden="true" />
            )}
          </button>
        </div>
        {detailsOpen && (
          <LineDetailsPopover
            anchor={detailsAnchor}
            line={line}
            config={config}
            onChange={update}
            onClose={closeDetails}
          />
        )}
        {quickName !== null && (
          <QuickProductDialog
            isPurchase={props.isPurchase}
            taxCodes={config.taxCodes}
            units={config.units}
            taxTerm={props.taxTerm}
            isGst={props.isGst}
            prefill={{
              name: quickName,
              description: descriptionText || null,
              price: line.priceUnit === "" || line.priceUnit === "0.00" ? null : line.priceUnit,
              unitId: line.unitId,
              taxCodeId: line.taxCodeId,
              hsnCode: line.hsnCode,
            }}
            onHide={() => setQuickName(null)}
            onProductReady={(product) => update(quickProductPatch(line, product, context))}
          />
        )}
      </td>
      {columns.productDescription &&
        textCell("productDescription", translate("label.ext_description", "Ext. description"))}
      {columns.dateProduct && (
        <td>
          <DateInput
            size="sm"
            value={line.dateProduct ?? ""}
            onChange={(value) => update({ dateProduct: emptyToNull(value) })}
          />
        </td>
      )}
      {columns.quantity && (
        <td>
          <div className={`qv-line-hinted${stockWarning ? ` qv-line-hinted--${stockWarning}` : ""}`}>
            <NumberInput
              bare
              className="qv-line-input qv-line-input--amount"
              aria-label={translate("label.qty", "Qty")}
              value={line.quantity}
              title={
                stockWarning === "exceeds"
                  ? `Exceeds stock (${stock?.stockQuantity ?? 0} available)`
                  : stockWarning === "belowMinimum"
                    ? "Remaining stock will fall below minimum"
                    : undefined
              }
              onChange={(event) => withNet({ quantity: event.target.value })}
              onBlur={() => {
                const normal = normalizeQuantity(line.quantity, "0");
                if (normal !== line.quantity) withNet({ quantity: normal });
              }}
            />
            {stockWarning && (
              <i className="fa-solid fa-triangle-exclamation qv-line-hint-icon" aria-hidden="true" />
            )}
          </div>
        </td>
      )}
      {columns.quantityColli && (
        <td>
          <NumberInput
            bare
            className="qv-line-input qv-line-input--amount"
            value={line.quantityColli}
            onChange={(event) => update({ quantityColli: event.target.value })}
          />
        </td>
      )}
      {columns.unit && (
        <td>
          {config.units.length > 0 ? (
            <select
              className="qv-line-select"
              aria-label={translate("label.unit", "Unit")}
              value={line.unitId ?? ""}
              onChange={(event) => update({ unitId: emptyToNull(event.target.value) })}
            >
              <option value="">—</option>
              {config.units.map((unit) => (
                <option key={unit.id} value={unit.id}>
                  {unit.code}
                </option>
              ))}
            </select>
          ) : (
            <input
              className="qv-line-input"
              placeholder="unit"
              value={line.unitText}
              onChange={(event) => update({ unitText: event.target.value })}
            />
          )}
        </td>
      )}
      {columns.unitPrice && (
        <td>
          <div
            className={`qv-line-hinted${figures.belowCost ? " qv-line-hinted--belowMinimum" : ""}`}
            title={figures.belowCost ? "Warning: selling below cost" : undefined}
          >
            <NumberInput
              bare
              className="qv-line-input qv-line-input--amount"
              aria-label={translate("label.unit_price", "Unit price")}
              value={line.priceUnit}
              onChange={(event) => {
                const typed = event.target.value;
                const number = readDecimal(typed);
                withNet({ priceUnit: props.isCredit && number !== null && number > 0 ? `-${typed}` : typed });
              }}
              onBlur={() => {
                const formatted = formatUnitPrice(readDecimal(line.priceUnit) ?? 0);
                if (formatted !== line.priceUnit) withNet({ priceUnit: formatted });
              }}
            />
            {figures.belowCost && (
              <i
                className="fa-solid fa-triangle-exclamation qv-line-hint-icon"
                title={translate("label.selling_below_cost", "Selling below cost")}
              />
            )}
          </div>
        </td>
      )}
      {columns.purchasePrice && (
        <td>
          <NumberInput
            bare
            className="qv-line-input qv-line-input--amount"
            placeholder={formatNumber(0)}
            value={line.purchasePrice ?? ""}
            onChange={(event) => update({ purchasePrice: emptyToNull(event.target.value) })}
          />
        </td>
      )}
      {columns.taxCode && (
        <td>
          <select
            className="qv-line-select"
            aria-label={props.taxTerm}
            title={config.taxCodes.find((code) => code.id === line.taxCodeId)?.label}
            value={line.taxCodeId ?? ""}
            onChange={(event) => {
              const taxCodeId = emptyToNull(event.target.value);
              withNet({ taxCodeId, taxPercentage: taxPercentageOf(config.taxCodes, taxCodeId) });
            }}
          >
            <option value="">—</option>
            {config.taxCodes.map((code) => (
              <option key={code.id} value={code.id}>
                {code.label}
              </option>
            ))}
          </select>
        </td>
      )}
      {columns.amountTax && readOnlyCell(figures.tax)}
      {columns.discount && (
        <td>
          <div className="qv-line-discount">
            <NumberInput
              bare
              className="qv-line-input qv-line-input--amount"
              aria-label={
                line.discountType === "amount"
                  ? translate("label.line_discount_per_unit", "Discount per unit")
                  : translate("label.line_discount_percent", "Line discount (%)")
              }
              value={line.discount}
              onChange={(event) => withNet({ discount: event.target.value })}
              onBlur={() => {
                const normal = normalizeQuantity(line.discount, "0");
                if (normal !== line.discount) withNet({ discount: normal });
              }}
            />
            <button
              type="button"
              className="qv-line-discount__type"
              title={
                line.discountType === "amount"
                  ? translate(
                      "label.discount_toggle_to_percent",
                      "Fixed amount off EACH unit — 5.00 on a qty-10 line takes 50.00 off. Click to switch to a percentage.",
                    )
                  : translate(
                      "label.discount_toggle_to_amount",
                      "Percentage of the line. Click to switch to a fixed amount per unit.",
                    )
              }
              onClick={() =>
                withNet({ discountType: line.discountType === "amount" ? "percentage" : "amount" })
              }
            >
              {line.discountType === "amount" ? `${props.documentCurrencySymbol}/u` : "%"}
            </button>
          </div>
        </td>
      )}
      {columns.amountCogs && readOnlyCell(figures.cogs)}
      {columns.amountTotal && readOnlyCell(figures.net, "qv-line-figure--total")}
      {columns.profit && readOnlyCell(figures.profit, figures.profit >= 0 ? "text-success" : "text-danger")}
      {columns.productSupplierId &&
        textCell("productSupplierId", translate("label.supplier_code", "Supplier code"))}
      {columns.accountingCost && textCell("accountingCost", "", 100)}
      {columns.productNameLocal && textCell("productNameLocal", translate("label.local_name", "Local name"))}
      {columns.stockLocation && textCell("stockLocation", translate("label.location", "Location"))}
      {props.buttons}
    </tr>
  );
}
