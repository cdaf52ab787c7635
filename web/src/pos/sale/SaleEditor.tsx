import "./sale.css";
import { useEffect, useRef, useState } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { cartLineFromProduct, type CartLine } from "../arithmetic/cartLine";
import { posLineAmounts, type Pricing } from "../arithmetic/lineAmounts";
import type { RegisterSettings } from "../protocol/registerSettings";
import type { ApprovalRequest } from "../protocol/tillErrors";
import type { TillCategory, TillProduct, WeightUnit } from "../protocol/tillSchemas";
import { ApprovalDialog, type Approval } from "../shifts/ApprovalDialog";
import type { PinPadCashier } from "../shifts/PinPad";
import { labelPrefixes, parseInStoreBarcode } from "../weighing/inStoreBarcodes";
import { WeighDialog } from "../weighing/WeighDialog";
import { CartPanel } from "./CartPanel";
import { KeypadDialog } from "./KeypadDialog";
import { NumberPad } from "./NumberPad";
import {
  addCountedProduct,
  editEntry,
  labelLine,
  readDiscount,
  readPrice,
  saleDiscountOf,
  typedQuantity,
  visibleProducts,
  withSaleDiscount,
  type PadMode,
} from "./saleModel";
import { ProductPicker } from "./ProductPicker";
import { discountRequest, padModeRefusal, padStatus, priceRequest, saleDiscountRequest } from "./salePad";
import { readScanMode, storeScanMode } from "./scanMode";

export const SCAN_ADD_DELAY_MS = 250;

export type SaleEditorProps = {
  catalog: TillProduct[];
  categories: TillCategory[];
  productsByCode: Map<string, TillProduct>;
  pricing: Pricing;
  currency: string;
  settings: RegisterSettings;
  lines: CartLine[];
  isReturn: boolean;
  customerName: string | null;
  priceListName: string | null;
  approvers: PinPadCashier[];
  approve: (
    cashierId: string | number,
    pin: string,
    action: string,
    subject: string,
  ) => Promise<Approval | string>;
  onChange: (lines: CartLine[]) => void;
  onPay: () => void;
  onChooseCustomer: () => void;
};

type Weighing = { product: TillProduct; lineIndex: number | null };
type PendingApproval = { request: ApprovalRequest; apply: (approval: Approval) => void };

/** Where the cashier builds the active sale: tiles, search and scan, the number pad and the cart. */
export function SaleEditor(props: SaleEditorProps) {
  const { catalog, categories, productsByCode, pricing, currency, settings, lines, isReturn, onChange } =
    props;
  const money = (value: number) => formatCurrency(value, currency);
  const [search, setSearch] = useState("");
  const [scanMode, setScanMode] = useState(readScanMode);
  const [tab, setTab] = useState<string | number | null>(null);
  const [chosen, setChosen] = useState<number | null>(null);
  const [mode, setMode] = useState<PadMode>("qty");
  const [entry, setEntry] = useState<string | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [weighing, setWeighing] = useState<Weighing | null>(null);
  const [approval, setApproval] = useState<PendingApproval | null>(null);
  const [saleDiscountOpen, setSaleDiscountOpen] = useState(false);
  const field = useRef<HTMLInputElement>(null);

  const maxDiscount = settings.maxLineDiscountPercent;
  const hasApprover = props.approvers.length > 0;
  const chosenTab =
    tab !== null && categories.some((category) => String(category.id) === String(tab)) ? tab : null;
  const tiles = visibleProducts(catalog, search, scanMode, chosenTab);
  const selected =
    chosen !== null && chosen < lines.length ? chosen : lines.length > 0 ? lines.length - 1 : null;
  const selectedLine = selected === null ? null : (lines[selected] ?? null);
  const saleDiscount = saleDiscountOf(lines);
  const labelRules = settings.embeddedBarcodes
    ? {
        weightPrefixes: labelPrefixes(settings.weightBarcodePrefixes),
        pricePrefixes: labelPrefixes(settings.priceBarcodePrefixes),
        upcPriceCheckDigit: settings.upcPriceCheckDigit,
      }
    : null;

  const focusField = () => window.setTimeout(() => field.current?.focus(), 0);
  useEffect(() => {
    field.current?.focus();
  }, []);

  const select = (index: number | null) => {
    setChosen(index);
    setEntry(null);
  };

  const addProduct = (product: TillProduct) => {
    setNotice(null);
    setSearch("");
    if (product.weightUnit) {
      setWeighing({ product, lineIndex: null });
      return;
    }
    const next = addCountedProduct(lines, product, saleDiscount);
    onChange(next.lines);
    select(next.selected);
    focusField();
  };

  const addLabel = (code: string, reading: NonNullable<ReturnType<typeof parseInStoreBarcode>>) => {
    const made = labelLine(code, reading, productsByCode, pricing);
    setSearch("");
    if ("error" in made) {
      setNotice(made.error);
      return;
    }
    setNotice(null);
    onChange([...lines, withSaleDiscount(made.line, saleDiscount)]);
    select(lines.length);
    focusField();
  };

  const enter = () => {
    const code = search.trim();
    const product = code === "" ? undefined : productsByCode.get(code.toLowerCase());
    if (product) return addProduct(product);
    const reading = labelRules && code !== "" ? parseInStoreBarcode(code, labelRules) : null;
    if (reading) return addLabel(code, reading);
    if (scanMode) {
      if (code !== "")
        setNotice(translate("pos.sale.no_barcode", "No product has the barcode {{code}}.", { code }));
      setSearch("");
      return;
    }
    const only = tiles.length === 1 ? tiles[0] : undefined;
    if (only && code !== "") addProduct(only);
  };

  // In scan mode a known code is added a moment after the scanner stops typing.
  useEffect(() => {
    if (!scanMode) return;
    const code = search.trim();
    const product = code === "" ? undefined : productsByCode.get(code.toLowerCase());
    if (!product) return;
    const timer = window.setTimeout(() => addProduct(product), SCAN_ADD_DELAY_MS);
    return () => window.clearTimeout(timer);
  });

  const weighed = (weight: number) => {
    if (!weighing) return;
    const { product, lineIndex } = weighing;
    setWeighing(null);
    if (lineIndex !== null) {
      onChange(lines.map((line, index) => (index === lineIndex ? { ...line, quantity: weight } : line)));
      select(lineIndex);
    } else {
      onChange([
        ...lines,
        withSaleDiscount({ ...cartLineFromProduct(product), quantity: weight }, saleDiscount),
      ]);
      select(lines.length);
    }
    focusField();
  };

  const changeLine = (index: number, change: (line: CartLine) => CartLine) =>
    onChange(lines.map((line, at) => (at === index ? change(line) : line)));

  const applyDiscount = (index: number, percent: number) => {
    const line = lines[index];
    if (!line) return;
    if (percent <= maxDiscount) {
      changeLine(index, ({ discountApproval: _gone, ...rest }) => ({ ...rest, discountPercent: percent }));
      return;
    }
    setApproval({
      request: discountRequest(percent, line.name, maxDiscount),
      apply: (granted) =>
        changeLine(index, (current) => ({
          ...current,
          discountPercent: percent,
          discountApproval: granted.token,
          approvedBy: granted.approver,
        })),
    });
  };

  const applyPrice = (index: number, price: number) => {
    const line = lines[index];
    if (!line) return;
    const reference = line.originalUnitPrice ?? line.unitPrice;
    if (Math.abs(price - reference) < 0.00001) {
      changeLine(index, ({ originalUnitPrice: _old, priceApproval: _approval, ...rest }) => ({
        ...rest,
        unitPrice: reference,
      }));
      return;
    }
    setApproval({
      request: priceRequest(line, reference, price, money),
      apply: (granted) =>
        changeLine(index, (current) => ({
          ...current,
          unitPrice: price,
          originalUnitPrice: reference,
          priceApproval: granted.token,
          approvedBy: granted.approver,
        })),
    });
  };

  const chooseMode = (next: PadMode) => {
    setEntry(null);
    const refused = padModeRefusal(next, {
      isReturn,
      maxDiscount,
      allowPriceOverride: settings.allowPriceOverride,
      hasApprover,
    });
    if (refused) {
      setNotice(refused);
      return;
    }
    setNotice(null);
    setMode(next);
  };

  const pressKey = (key: string) => {
    if (selected === null || !selectedLine) return;
    if (key === "ok") {
      const typed = entry;
      setEntry(null);
      if (typed === null || typed === "") return;
      if (mode === "discount") {
        const checked = readDiscount(typed, maxDiscount, hasApprover);
        if ("error" in checked) {
          setNotice(checked.error);
          return;
        }
        applyDiscount(selected, checked.percent);
      } else if (mode === "price") {
        const price = readPrice(typed);
        if (price === null) {
          setNotice(translate("pos.sale.enter_price", "Enter a price, like 4.50."));
          return;
        }
        applyPrice(selected, price);
      }
      setMode("qty");
      return;
    }
    setNotice(null);
    if (mode === "qty") {
      if (selectedLine.fromLabel) {
        setNotice(
          translate(
            "pos.sale.label_line",
            "A labelled package is sold as its label says. Remove it to take it off.",
          ),
        );
        return;
      }
      if (selectedLine.weighed) {
        const product = catalog.find((entry) => String(entry.id) === String(selectedLine.productId));
        if (product?.weightUnit) setWeighing({ product, lineIndex: selected });
        return;
      }
      if (key === "delete" && entry === "") {
        onChange(lines.filter((_, index) => index !== selected));
        select(selected > 0 ? selected - 1 : null);
        return;
      }
      const start = entry === null && key === "delete" ? String(selectedLine.quantity) : entry;
      const next = editEntry(start, key, false) ?? "";
      setEntry(next);
      const quantity = typedQuantity(next);
      if (quantity !== null) changeLine(selected, (line) => ({ ...line, quantity }));
      return;
    }
    setEntry(editEntry(entry, key, true));
  };

  const applySaleDiscount = (percent: number) => {
    setSaleDiscountOpen(false);
    const set = (approvalToken?: string) =>
      onChange(
        lines.map(({ saleDiscountApproval: _old, ...line }) => ({
          ...line,
          saleDiscountPercent: percent,
          ...(approvalToken ? { saleDiscountApproval: approvalToken } : {}),
        })),
      );
    if (percent <= maxDiscount) {
      set();
      return;
    }
    setApproval({
      request: saleDiscountRequest(percent, maxDiscount),
      apply: (granted) => set(granted.token),
    });
  };

  const status = notice ?? padStatus(selectedLine, mode, entry, money);

  return (
    <div className="pos-sale">
      <ProductPicker
        fieldRef={field}
        search={search}
        scanMode={scanMode}
        categories={categories}
        chosenTab={chosenTab}
        tiles={tiles}
        lines={lines}
        settings={settings}
        currency={currency}
        onSearch={(text) => {
          setSearch(text);
          setNotice(null);
        }}
        onEnter={enter}
        onToggleScan={() => {
          const next = !scanMode;
          setScanMode(next);
          storeScanMode(next);
          setSearch("");
          setNotice(null);
          field.current?.focus();
        }}
        onTab={(id) => {
          setTab(id);
          setSearch("");
        }}
        onAdd={addProduct}
      />
      <section className="pos-sale__side">
        <CartPanel
          lines={lines}
          pricing={pricing}
          currency={currency}
          selected={selected}
          isReturn={isReturn}
          customerName={props.customerName}
          priceListName={props.priceListName}
          saleDiscount={saleDiscount?.percent ?? 0}
          onSelect={(index) => {
            select(index);
            setNotice(null);
          }}
          onChooseCustomer={props.onChooseCustomer}
          onPay={props.onPay}
        />
        <NumberPad
          mode={mode}
          status={status}
          enabled={selectedLine !== null}
          showSaleDiscount={maxDiscount > 0 && !isReturn}
          saleDiscountEnabled={lines.length > 0}
          onMode={chooseMode}
          onKey={pressKey}
          onSaleDiscount={() => setSaleDiscountOpen(true)}
        />
      </section>
      {weighing ? (
        <WeighDialog
          productName={weighing.product.name || weighing.product.productNumber || ""}
          weightUnit={weighing.product.weightUnit as WeightUnit}
          unitLabel={weighing.product.unitSymbol || weighing.product.weightUnit || ""}
          unitPrice={weighing.product.salePrice ?? 0}
          currency={currency}
          scale={
            settings.scaleEnabled
              ? { baudRate: settings.scaleBaudRate, request: settings.scaleRequest }
              : null
          }
          amountFor={(weight) =>
            posLineAmounts({ ...cartLineFromProduct(weighing.product), quantity: weight }, pricing).gross
          }
          initialWeight={weighing.lineIndex === null ? null : (lines[weighing.lineIndex]?.quantity ?? null)}
          onWeigh={weighed}
          onCancel={() => {
            setWeighing(null);
            focusField();
          }}
        />
      ) : null}
      {saleDiscountOpen ? (
        <KeypadDialog
          title={translate("pos.sale.sale_discount_title", "Discount on the whole sale")}
          label={translate("pos.sale.sale_discount_label", "Discount in percent")}
          help={translate(
            "pos.sale.sale_discount_help",
            "Taken off every line, on top of its own discount — 10% on the line and 10% on the sale is 19%. 0 takes it off.",
          )}
          initialValue={saleDiscount ? String(saleDiscount.percent) : ""}
          confirmLabel={translate("pos.sale.apply", "Apply")}
          validate={(value) => {
            const checked = readDiscount(value, maxDiscount, hasApprover);
            return "error" in checked ? checked.error : null;
          }}
          onSubmit={(value) => {
            const checked = readDiscount(value, maxDiscount, hasApprover);
            if ("percent" in checked) applySaleDiscount(checked.percent);
          }}
          onCancel={() => setSaleDiscountOpen(false)}
        />
      ) : null}
      {approval ? (
        <ApprovalDialog
          request={approval.request}
          approvers={props.approvers}
          approve={props.approve}
          onApproved={(granted) => {
            approval.apply(granted);
            setApproval(null);
          }}
          onCancel={() => setApproval(null)}
        />
      ) : null}
    </div>
  );
}
