import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../../foundation/format/DateInput";
import { formatDate } from "../../../foundation/format/dateFormat";
import { textAroundNode } from "../../../foundation/i18n/textAroundNode";
import { Sensitive } from "../../../foundation/ui/Avatar";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Modal } from "../../../foundation/ui/Modal";
import { Checkbox } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { nextBusinessDay } from "../../model/nextBusinessDay";
import { achTotal, formatUsDollars } from "../../model/paymentMoney";
import { achCandidatesQuery, useBuildAchFile } from "../api/paymentLists";

type AchFileDialogProps = { onClose: () => void };

/** Builds a NACHA credit file from supplier payments made by ACH, for upload to the bank. */
export function AchFileDialog({ onClose }: AchFileDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [includeExported, setIncludeExported] = useState(false);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [effectiveDate, setEffectiveDate] = useState(() => nextBusinessDay(new Date()));
  const [buildError, setBuildError] = useState<string | null>(null);
  const candidates = useQuery(achCandidatesQuery(includeExported));
  const build = useBuildAchFile();
  const payments = candidates.data?.payments ?? [];
  const companyProblems = candidates.data?.companyProblems ?? [];
  const chosen = payments.filter((payment) => selected.has(String(payment.id)));
  const total = achTotal(payments, selected);

  const toggle = (id: string, on: boolean) =>
    setSelected((previous) => {
      const next = new Set(previous);
      if (on) next.add(id);
      else next.delete(id);
      return next;
    });

  const submit = () => {
    if (effectiveDate === "") {
      setBuildError(t("label.ach_date_required", "Give the day the money arrives."));
      return;
    }
    setBuildError(null);
    build.mutate(
      { paymentIds: chosen.map((payment) => payment.id), effectiveDate, allowReexport: includeExported },
      {
        onSuccess: ({ count, total: fileTotal }) => {
          flash.toast.success(
            textAroundNode(
              (placeholder) =>
                t(
                  "label.ach_file_created",
                  "ACH file created: {{count}} payment(s), {{total}}. Upload it to your bank.",
                  { count: Number(count) || 0, total: placeholder },
                ),
              <Sensitive>{formatUsDollars(fileTotal)}</Sensitive>,
            ),
          );
          onClose();
        },
        onError: (error) => setBuildError(error.message),
      },
    );
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.create_ach_file", "Create ACH file")}
      footer={
        <div className="d-flex w-100 align-items-center gap-3">
          <small className="text-body-secondary me-auto">
            {t(
              "label.ach_credits_only",
              "Credits only: your bank takes the total from your account. If your bank asks for a balanced file with an offsetting debit, this one will not be accepted — ask them.",
            )}
          </small>
          <Button
            variant="primary"
            loading={build.isPending}
            disabled={build.isPending || companyProblems.length > 0 || chosen.length === 0}
            onClick={submit}
          >
            {t("label.create_file_for_count", "Create file for {{count}} payment(s)", {
              count: chosen.length,
            })}
          </Button>
        </div>
      }
    >
      <p>
        {t(
          "label.ach_dialog_intro",
          "Pick the supplier payments recorded with the method ACH. This makes a NACHA file to upload to your bank; it does not send money by itself. Each payment goes into one file only.",
        )}
      </p>
      {candidates.error ? <Alert tone="error">{candidates.error.message}</Alert> : null}
      {buildError !== null ? <Alert tone="error">{buildError}</Alert> : null}
      {companyProblems.map((problem) => (
        <Alert key={problem} tone="warning">
          {problem}
        </Alert>
      ))}
      {candidates.isPending ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : payments.length === 0 ? (
        <p className="text-body-secondary">
          {t(
            "label.no_ach_payments_waiting",
            "No ACH payments waiting. Record a supplier payment with the method ACH and it appears here.",
          )}
        </p>
      ) : (
        <table className="table table-sm align-middle">
          <tbody>
            {payments.map((payment) => {
              const id = String(payment.id);
              return (
                <tr key={id}>
                  <td>
                    <Checkbox
                      checked={selected.has(id)}
                      disabled={payment.problem !== null}
                      onChange={(event) => toggle(id, event.target.checked)}
                      label={
                        <>
                          {payment.supplier ?? "—"}{" "}
                          <small className="text-body-secondary">{payment.bill ?? ""}</small>
                        </>
                      }
                    />
                    {payment.problem !== null ? (
                      <div className="small text-danger">{payment.problem}</div>
                    ) : null}
                    {payment.exportedOn !== null ? (
                      <div className="small text-body-secondary">
                        {t("label.already_in_ach_file", "Already in a file created {{date}}", {
                          date: formatDate(payment.exportedOn) || payment.exportedOn,
                        })}
                      </div>
                    ) : null}
                  </td>
                  <td>{formatDate(payment.date) || payment.date || "—"}</td>
                  <td className="text-end">
                    <Sensitive>{formatUsDollars(payment.amount ?? 0)}</Sensitive>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      <div className="row g-3 align-items-end">
        <div className="col-sm-6">
          <FormField
            label={t("label.arrives_on", "Arrives on")}
            help={t("label.ach_date_help", "A business day. Most banks need the file a day before.")}
          >
            <DateInput value={effectiveDate} onChange={setEffectiveDate} />
          </FormField>
        </div>
        <div className="col-sm-6 text-sm-end">
          <div className="text-body-secondary small">{t("label.total", "Total")}</div>
          <Sensitive className="fs-5 fw-medium" as="div">
            {formatUsDollars(total)}
          </Sensitive>
        </div>
      </div>
      <Checkbox
        className="mt-3"
        checked={includeExported}
        onChange={(event) => {
          setIncludeExported(event.target.checked);
          setSelected(new Set());
        }}
        label={t(
          "label.ach_include_exported",
          "Also show payments already put in a file in the last 30 days (to rebuild a lost file)",
        )}
      />
      {chosen.some((payment) => payment.exportedOn !== null) ? (
        <Alert tone="warning" className="mt-3">
          {t(
            "label.ach_reexport_warning",
            "Some selected payments are already in a file. Only upload this one if the earlier file never reached your bank — otherwise the supplier is paid twice.",
          )}
        </Alert>
      ) : null}
    </Modal>
  );
}
