import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Sensitive } from "../../foundation/ui/Avatar";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { moveBooks, previewMove, type MovePreview, type OpenItem } from "../api/quickbooksMove";
import {
  accountMapOf,
  canMoveBooks,
  defaultCutoverDate,
  mapDiffersFromPreview,
} from "../model/quickbooksMove";
import { useOnePress } from "../../foundation/actions/useOnePress";

type Result = Awaited<ReturnType<typeof moveBooks>>;

/** Brings the books across from QuickBooks once, on the cut-over day. */
export function QuickbooksMovePage() {
  const { t } = useTranslation();
  const title = t("label.quickbooks_move", { defaultValue: "Move from QuickBooks" });
  usePageTitle(title);
  const flash = useFlash();
  const confirm = useConfirm();
  const [date, setDate] = useState(defaultCutoverDate);
  const [preview, setPreview] = useState<MovePreview | null>(null);
  const [map, setMap] = useState<Record<string, string>>({});
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const [result, setResult] = useState<Result | null>(null);

  const money = (value: number) => (preview ? formatCurrency(value, preview.currency) : String(value));
  const runPreviewPress = useOnePress();
  const runPreview = () =>
    runPreviewPress.run(async () => {
      setBusy(true);
      setFailure(null);
      try {
        const next = await previewMove(date, preview ? map : undefined);
        setPreview(next);
        setMap(accountMapOf(next.accounts));
      } catch (error) {
        setFailure(error instanceof Error ? error.message : String(error));
      } finally {
        setBusy(false);
      }
    });
  const runMove = async () => {
    if (!preview) return;
    const yes = await confirm({
      title: t("label.move_your_books_now", { defaultValue: "Move your books now?" }),
      body: t("label.quickbooks_move_confirm_body", {
        defaultValue:
          "This books the QuickBooks balances at {{date}} as an opening journal and creates {{invoices}} open invoice(s) and {{bills}} open bill(s). It happens once; to redo it you reverse the opening journal.",
        date: preview.cutoverDate,
        invoices: preview.invoices.filter((entry) => entry.status === "new").length,
        bills: preview.bills.filter((entry) => entry.status === "new").length,
      }),
      confirmLabel: t("label.quickbooks_move_now", { defaultValue: "Move my books" }),
    });
    if (!yes) return;
    setBusy(true);
    setFailure(null);
    try {
      setResult(await moveBooks(preview.cutoverDate || date, map));
      flash.toast.success(
        t("label.quickbooks_moved", { defaultValue: "Your books were moved from QuickBooks." }),
      );
    } catch (error) {
      setFailure(error instanceof Error ? error.message : String(error));
    } finally {
      setBusy(false);
    }
  };

  const back = (
    <HeaderActions>
      <Link
        to="/settings/integrations/$type"
        params={{ type: "quickbooks" }}
        className="btn btn-outline-secondary"
      >
        {t("label.back", { defaultValue: "Back" })}
      </Link>
    </HeaderActions>
  );

  if (result)
    return (
      <>
        {back}
        <Alert tone="success">
          <p className="fw-semibold mb-1">
            {t("label.quickbooks_moved", { defaultValue: "Your books were moved from QuickBooks." })}
          </p>
          <p className="mb-1">
            {t("label.quickbooks_moved_detail", {
              defaultValue:
                "{{invoices}} open invoice(s) and {{bills}} open bill(s) created; {{customers}} customer(s) and {{suppliers}} supplier(s) added.",
              invoices: result.invoicesCreated,
              bills: result.billsCreated,
              customers: result.customersCreated,
              suppliers: result.suppliersCreated,
            })}
          </p>
          {result.conversionRemainder !== 0 ? (
            <p className="mb-0">
              {t("label.quickbooks_moved_remainder", {
                defaultValue:
                  '{{amount}} is left in the "Opening balance conversion" account. Journal it to where it belongs once you know what it is.',
                amount: money(result.conversionRemainder),
              })}
            </p>
          ) : null}
        </Alert>
      </>
    );

  const changed = preview ? mapDiffersFromPreview(preview.accounts, map) : false;
  const items = (list: OpenItem[], titleText: string, checkText: string) => (
    <Card title={`${titleText} (${String(list.length)})`} className="mb-3">
      <p className="small text-muted">{checkText}</p>
      <table className="table table-sm align-middle mb-0">
        <tbody>
          {list.map((entry) => (
            <tr key={entry.id}>
              <td>
                {entry.number || `#${entry.id}`} · {entry.party}
                {entry.problem ? <div className="small text-danger">{entry.problem}</div> : null}
              </td>
              <td>{entry.date}</td>
              <td>{entry.dueDate}</td>
              <td className="text-end">
                <Sensitive>{money(entry.balance)}</Sensitive>
              </td>
              <td>
                {entry.status === "imported" ? (
                  <Badge tone="neutral">{t("label.already_moved", { defaultValue: "Already moved" })}</Badge>
                ) : null}
                {entry.problem || entry.status === "problem" ? (
                  <Badge tone="error">{t("label.problem", { defaultValue: "Problem" })}</Badge>
                ) : null}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </Card>
  );

  return (
    <>
      {back}
      <p className="text-muted">
        {t("label.quickbooks_move_help", {
          defaultValue:
            "Choose the last day your books were kept in QuickBooks. Its trial balance on that day becomes your opening balances here; every invoice and bill still open in QuickBooks comes across so it can be paid here. Customers and suppliers they belong to are added as needed.",
        })}
      </p>
      <div className="d-flex flex-wrap align-items-end gap-2 mb-3">
        <div>
          <label className="form-label" htmlFor="cutover-date">
            {t("label.cutover_date", { defaultValue: "Cutover date" })}
          </label>
          <DateInput
            id="cutover-date"
            value={date}
            onChange={(value) => {
              setDate(value);
              setPreview(null);
            }}
          />
        </div>
        <Button onClick={() => void runPreview()} disabled={busy || date === ""}>
          {preview
            ? t("label.check_again", { defaultValue: "Check again" })
            : t("label.preview", { defaultValue: "Preview" })}
        </Button>
      </div>
      {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
      {preview ? (
        <>
          {preview.problems.map((problem) => (
            <Alert key={problem} tone="error">
              {problem}
            </Alert>
          ))}
          {preview.warnings.map((warning) => (
            <Alert key={warning} tone="warning">
              {warning}
            </Alert>
          ))}
          <Card
            title={t("label.quickbooks_move_balances", {
              defaultValue: "Balances on {{date}}",
              date: preview.cutoverDate,
            })}
            className="mb-3"
          >
            <p className="small text-muted">
              {t("label.quickbooks_move_balances_help", {
                defaultValue:
                  "Choose the account in your chart each balance lands in. Suggestions are marked; check them.",
              })}
            </p>
            <table className="table table-sm align-middle mb-0">
              <thead>
                <tr>
                  <th scope="col">{t("label.quickbooks_account", { defaultValue: "QuickBooks account" })}</th>
                  <th scope="col" className="text-end">
                    {t("label.debit", { defaultValue: "Debit" })}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.credit", { defaultValue: "Credit" })}
                  </th>
                  <th scope="col">{t("label.books_to", { defaultValue: "Books to" })}</th>
                </tr>
              </thead>
              <tbody>
                {preview.accounts.map((account) => {
                  const chosen = map[account.qbAccountId] ?? "";
                  const option = preview.chart.find((entry) => entry.id === chosen);
                  return (
                    <tr key={account.qbAccountId}>
                      <td>
                        {account.qbAccount}
                        <div className="small text-muted">{account.qbType}</div>
                      </td>
                      <td className="text-end">
                        {account.debit ? <Sensitive>{money(account.debit)}</Sensitive> : null}
                      </td>
                      <td className="text-end">
                        {account.credit ? <Sensitive>{money(account.credit)}</Sensitive> : null}
                      </td>
                      <td style={{ minWidth: 240 }}>
                        {account.movesAsOpenItems ? (
                          <span className="small text-muted">
                            {t("label.moves_as_open_items", {
                              defaultValue: "Arrives as the open items below",
                            })}
                          </span>
                        ) : (
                          <div className="d-flex align-items-center gap-2">
                            <div className="flex-grow-1">
                              <Select
                                inputId={`target-${account.qbAccountId}`}
                                aria-label={t("label.books_to_account", {
                                  defaultValue: "Books to: {{account}}",
                                  account: account.qbAccount,
                                })}
                                options={preview.chart.map((entry) => ({
                                  value: entry.id,
                                  label: entry.label,
                                }))}
                                placeholder={t("label.choose_an_account", {
                                  defaultValue: "Choose an account…",
                                })}
                                value={option ? { value: option.id, label: option.label } : null}
                                menuPortal
                                onChange={(value) =>
                                  setMap((current) => ({
                                    ...current,
                                    [account.qbAccountId]: value?.value ?? "",
                                  }))
                                }
                              />
                            </div>
                            {account.suggested && chosen === account.targetAccountId ? (
                              <Badge tone="info">{t("label.suggested", { defaultValue: "Suggested" })}</Badge>
                            ) : null}
                          </div>
                        )}
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </Card>
          {items(
            preview.invoices,
            t("label.open_invoices", { defaultValue: "Open invoices" }),
            t("label.quickbooks_ar_check", {
              defaultValue: "Accounts Receivable in QuickBooks: {{tb}} · open invoices: {{items}}",
              tb: money(preview.receivables?.trialBalance ?? 0),
              items: money(preview.receivables?.openItems ?? 0),
            }),
          )}
          {items(
            preview.bills,
            t("label.open_bills", { defaultValue: "Open bills" }),
            t("label.quickbooks_ap_check", {
              defaultValue: "Accounts Payable in QuickBooks: {{tb}} · open bills: {{items}}",
              tb: money(preview.payables?.trialBalance ?? 0),
              items: money(preview.payables?.openItems ?? 0),
            }),
          )}
          <div className="d-flex align-items-center gap-3">
            <Button
              onClick={() => void runMove()}
              disabled={busy || !canMoveBooks(preview.canMove, preview.accounts, map)}
            >
              {t("label.quickbooks_move_now", { defaultValue: "Move my books" })}
            </Button>
            {changed ? (
              <span className="small text-warning">
                {t("label.quickbooks_move_recheck", {
                  defaultValue: "You changed an account — press Check again first.",
                })}
              </span>
            ) : null}
          </div>
        </>
      ) : null}
    </>
  );
}
