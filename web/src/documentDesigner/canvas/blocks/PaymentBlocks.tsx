import { resolveBankFormat } from "../../../shared/bankFormats/bankFormats";
import { formatDesignMoney } from "../documentTableLayout";
import type { BlockFrameProps } from "../GridBlockFrame";
import { GridBlockFrame } from "../GridBlockFrame";
import { labelOr, useBlockData } from "../designerHooks";
import { CaptionRows, contentFlag, contentText, htmlHasContent, LayoutHtml } from "./blockParts";

export function PaymentBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, placeholders } = useBlockData();
  const { cell } = frame;
  const instructions = contentText(cell, "instructions");
  return (
    <GridBlockFrame frame={frame}>
      <div className="payment-block__heading">
        {contentText(cell, "heading") || labelOr(labels, "payment", "Payment")}
      </div>
      {htmlHasContent(instructions) && (
        <LayoutHtml html={instructions} placeholders={placeholders} className="payment-block__instructions" />
      )}
      {contentText(cell, "bankDetails") && <div>{contentText(cell, "bankDetails")}</div>}
      {contentFlag(cell, "showOnlineLinks") !== false && (
        <div className="payment-block__link">{labelOr(labels, "pay_online", "Pay online now")}</div>
      )}
      {contentFlag(cell, "showMethods") !== false && (
        <div>{contentText(cell, "methodsText") || "Visa · Mastercard · PayPal"}</div>
      )}
    </GridBlockFrame>
  );
}

export function PaymentAdviceBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, data } = useBlockData();
  const { cell } = frame;
  const on = (key: string) => contentFlag(cell, key) !== false;
  const rows = [
    on("showCustomer") && { caption: labelOr(labels, "customer", "Customer"), value: data.fields.customer },
    on("showInvoiceNumber") && {
      caption: labelOr(labels, "invoice_number", "Invoice Number"),
      value: data.fields.number,
    },
    on("showAmountDue") && {
      caption: labelOr(labels, "amount_due", "Amount Due"),
      value: data.fields.amountDue,
    },
    on("showDueDate") && { caption: labelOr(labels, "due_date", "Due Date"), value: data.fields.dueDate },
    on("showAmountEnclosed") && {
      caption:
        contentText(cell, "amountEnclosedLabel") || labelOr(labels, "amount_enclosed", "Amount Enclosed"),
      value: "____________",
    },
  ].filter((row) => row !== false);
  return (
    <GridBlockFrame frame={frame}>
      {on("showCutLine") && <div className="payment-advice__cut">✂ — — — — — — — — — — — — — — —</div>}
      <div className="payment-advice__title">
        {contentText(cell, "title") || labelOr(labels, "payment_advice", "Payment advice")}
      </div>
      <CaptionRows rows={rows} className="payment-advice__row" />
    </GridBlockFrame>
  );
}

export function AmountDueBlock({ frame }: { frame: BlockFrameProps }) {
  const { design, labels, data, money } = useBlockData();
  const withDeposit = design.documentSettings.showAmountDeposit === true;
  return (
    <GridBlockFrame frame={frame}>
      <div className="amount-due">
        <span>{contentText(frame.cell, "label").trim() || labelOr(labels, "amount_due", "Amount Due")}</span>
        <span className="amount-due__amount">
          {formatDesignMoney(withDeposit ? data.totals.grandTotal : data.totals.includingTax, money, true)}
        </span>
      </div>
    </GridBlockFrame>
  );
}

export function QrBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  return (
    <GridBlockFrame frame={frame}>
      <div className="qr-block">
        <i className="bi bi-qr-code qr-block__placeholder" aria-hidden="true" />
        <div>{contentText(frame.cell, "caption") || labelOr(labels, "scan_to_pay", "Scan to pay")}</div>
      </div>
    </GridBlockFrame>
  );
}

export function BankDetailsBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, placeholders } = useBlockData();
  const { cell } = frame;
  const format = resolveBankFormat(placeholders["[companyCountryCode]"] ?? null);
  const rows = [
    { caption: labelOr(labels, "account_name", "Account name"), value: contentText(cell, "accountName") },
    { caption: format.accountLabel, value: contentText(cell, "iban") },
    { caption: format.routingLabel ?? "Routing code", value: contentText(cell, "routingNumber") },
    { caption: "BIC / SWIFT", value: contentText(cell, "bic") },
    { caption: labelOr(labels, "bank_name", "Bank"), value: contentText(cell, "bankName") },
  ].filter((row) => row.value !== "");
  return (
    <GridBlockFrame frame={frame}>
      <div className="bank-details__heading">
        {contentText(cell, "heading") || labelOr(labels, "bank_details", "Bank details")}
      </div>
      {rows.length > 0 ? (
        <CaptionRows rows={rows} className="bank-details__row" />
      ) : (
        <div className="bank-details__hint">
          [{format.accountLabel} / {format.routingLabel ?? "BIC"} / account]
        </div>
      )}
    </GridBlockFrame>
  );
}
