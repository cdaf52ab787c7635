import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useRef, useState, type ChangeEvent } from "react";
import { useTranslation } from "react-i18next";
import { getCurrencySymbolFor } from "../../foundation/format/numberFormat";
import { toIsoDate } from "../../foundation/format/dateFormat";
import { DateInput } from "../../foundation/format/DateInput";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { RichTextEditor } from "../../foundation/ui/RichTextEditor";
import { Select, type SelectOption } from "../../foundation/ui/Select";
import { Checkbox } from "../../foundation/ui/Switch";
import {
  applyCredit,
  availableCreditQuery,
  PaymentRefusedError,
  paymentChangedKeys,
  paymentKeys,
  registerContextQuery,
  registerPayment,
  updatePayment,
  uploadPaymentProof,
  type PaymentDocumentType,
  type PaymentRegisterContext,
} from "./api/paymentRegister";
import {
  initialPaymentForm,
  paymentBody,
  positiveAmount,
  type PaymentFormState,
  type PaymentInitial,
} from "./paymentForm";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type PaymentRegisterModalProps = {
  show: boolean;
  onHide: () => void;
  documentType: PaymentDocumentType;
  documentId: string | number;
  paymentId?: string | number;
  initial?: PaymentInitial;
  onSuccess?: () => void;
};

const money = (value: number) => value.toFixed(2);

/** Registers a payment on a sales or purchase invoice, or changes one; the service books it. */
export function PaymentRegisterModal(props: PaymentRegisterModalProps) {
  const { show, documentType, documentId, paymentId } = props;
  const context = useQuery({ ...registerContextQuery(documentType, documentId), enabled: show });
  const editing = paymentId !== undefined && paymentId !== null;
  // A new key resets the form: on opening, when the context arrives and between modes.
  const formKey = `${show}-${context.data !== undefined}-${editing}`;
  return <PaymentRegisterForm key={formKey} {...props} editing={editing} contextQuery={context} />;
}

type FormProps = PaymentRegisterModalProps & {
  editing: boolean;
  contextQuery: ReturnType<typeof useQuery<PaymentRegisterContext>>;
};

function PaymentRegisterForm({
  show,
  onHide,
  documentType,
  documentId,
  paymentId,
  initial,
  onSuccess,
  editing,
  contextQuery,
}: FormProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const context = contextQuery.data;
  const [form, setForm] = useState<PaymentFormState>(() =>
    initialPaymentForm({ documentId, context, editing, initial, today: toIsoDate(new Date()) }),
  );
  const [error, setError] = useState<string | null>(null);
  const [matchReasons, setMatchReasons] = useState<string[] | null>(null);
  const [uploading, setUploading] = useState(false);
  const [uploadError, setUploadError] = useState<string | null>(null);
  const amountRef = useRef<HTMLInputElement>(null);
  const update = (patch: Partial<PaymentFormState>) => setForm((current) => ({ ...current, ...patch }));

  const isNew = !editing;
  const salesMail = isNew && documentType === "invoice";
  const mayEmail = salesMail && Boolean(context?.email);
  const credit = useQuery({ ...availableCreditQuery(documentType, form.documentId), enabled: show && isNew });
  const symbol = getCurrencySymbolFor(context?.currency, context?.currencySymbol ?? "");
  const typedAmount = positiveAmount(form.amount);
  const overpaid =
    context !== undefined && typedAmount !== null && typedAmount > context.unpaidAmount + 0.005
      ? t("label.payment_more_than_outstanding", "This is more than the outstanding {{amount}}.", {
          amount: `${symbol} ${money(Math.max(context.unpaidAmount, 0))}`.trim(),
        })
      : undefined;

  useEffect(() => {
    if (show && context) amountRef.current?.focus();
  }, [show, context]);

  const finish = async (extraKeys: readonly (readonly unknown[])[] = []) => {
    await Promise.all(
      [...paymentChangedKeys(documentType), ...extraKeys].map((queryKey) =>
        queryClient.invalidateQueries({ queryKey }),
      ),
    );
    onSuccess?.();
    onHide();
  };

  const save = useGuardedMutation({
    mutationFn: () => {
      const body = paymentBody(form, { editing, mayEmail });
      return editing && paymentId !== undefined
        ? updatePayment(documentType, paymentId, body)
        : registerPayment(documentType, form.documentId, body);
    },
    onMutate: () => setError(null),
    onSuccess: () => finish(),
    onError: (failure) => {
      setError(failure.message);
      if (failure instanceof PaymentRefusedError && failure.matchReasons !== null)
        setMatchReasons(failure.matchReasons);
    },
  });

  const apply = useGuardedMutation({
    mutationFn: () => applyCredit(documentType, form.documentId),
    onMutate: () => setError(null),
    onSuccess: () => finish([paymentKeys.context(documentType, documentId)]),
    onError: (failure) => setError(failure.message),
  });

  const onProof = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Cleared so that picking the same file again after a failure uploads it again.
    event.target.value = "";
    if (!file) return;
    setUploading(true);
    setUploadError(null);
    update({ imageFileName: null });
    try {
      update({ imageFileName: await uploadPaymentProof(documentType, form.documentId, file) });
    } catch (failure) {
      setUploadError(
        failure instanceof Error && failure.message
          ? failure.message
          : t("label.upload_failed", "Upload failed"),
      );
    } finally {
      setUploading(false);
    }
  };

  const canSave =
    context !== undefined && positiveAmount(form.amount) !== null && !save.isPending && !uploading;
  const methodOptions: SelectOption[] = context?.paymentMethods ?? [];
  const documentOptions: SelectOption[] = context?.documents ?? [];
  const senderOptions: SelectOption[] = context?.email?.senderChoices ?? [];
  const pick = (options: SelectOption[], value: string) =>
    options.find((option) => option.value === value) ?? null;

  return (
    <Modal
      show={show}
      onHide={onHide}
      size={salesMail ? "lg" : undefined}
      title={
        editing
          ? t("label.modify_payment", "Modify payment")
          : t("label.register_payment", "Register payment")
      }
      footer={
        <>
          <Button variant="secondary" onClick={onHide} disabled={save.isPending}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button form="payment-register-form" type="submit" disabled={!canSave}>
            {save.isPending
              ? t("label.saving", "Saving…")
              : editing
                ? t("label.save", "Save")
                : t("label.register", "Register")}
          </Button>
        </>
      }
    >
      {contextQuery.isError ? (
        <Alert tone="error">
          <div className="d-flex align-items-center gap-2 flex-wrap">
            <span>{contextQuery.error.message}</span>
            <Button size="sm" variant="secondary" onClick={() => void contextQuery.refetch()}>
              {t("label.retry", "Retry")}
            </Button>
          </div>
        </Alert>
      ) : context === undefined ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : (
        <form
          id="payment-register-form"
          onSubmit={(event) => {
            event.preventDefault();
            if (canSave) save.mutate();
          }}
        >
          <div className="mb-3">
            <div className="fw-semibold">
              {context.documentNumber} · {context.accountName}
            </div>
            <div className="d-flex gap-4 flex-wrap small">
              <span>
                {t("label.total", "Total")}: {symbol} {money(context.amountTotal)}
              </span>
              <span>
                {t("label.already_paid", "Already paid")}: {symbol} {money(context.paidAmount)}
              </span>
              <span className="fw-semibold">
                {t("label.outstanding", "Outstanding")}: {symbol} {money(context.unpaidAmount)}
              </span>
            </div>
          </div>
          {error !== null && <Alert tone="error">{error}</Alert>}
          {matchReasons !== null && (
            <Alert tone="warning">
              <div className="fw-semibold">
                {t("label.match_blocked_payment", "The three-way match does not support paying this invoice")}
              </div>
              <ul className="mb-2">
                {matchReasons.map((reason) => (
                  <li key={reason}>{reason}</li>
                ))}
              </ul>
              <FormField
                label={t("label.match_override_reason", "Pay anyway — reason (recorded on the invoice)")}
              >
                <Input
                  value={form.overrideReason}
                  placeholder={t(
                    "label.match_override_placeholder",
                    "e.g. goods confirmed delivered, receipt to follow",
                  )}
                  onChange={(event) => update({ overrideReason: event.target.value })}
                />
              </FormField>
            </Alert>
          )}
          {isNew && credit.data !== undefined && credit.data.applicable > 0 && (
            <Alert tone="info">
              <div className="d-flex align-items-center gap-2 flex-wrap">
                <span>
                  {symbol} {money(credit.data.availableCredit)}
                  {t("label.on_account_credit_available", " on-account credit available.")}
                </span>
                <Button
                  size="sm"
                  variant="secondary"
                  disabled={apply.isPending}
                  onClick={() => apply.mutate()}
                >
                  {apply.isPending
                    ? t("label.applying", "Applying…")
                    : `${t("label.apply", "Apply")} ${symbol} ${money(credit.data.applicable)}`}
                </Button>
              </div>
            </Alert>
          )}
          {isNew && documentOptions.length > 1 && (
            <FormField label={t("label.document", "Document")}>
              <Select
                options={documentOptions}
                isClearable={false}
                value={pick(documentOptions, form.documentId)}
                onChange={(option) => option && update({ documentId: option.value, imageFileName: null })}
              />
            </FormField>
          )}
          <FormField label={t("label.amount", "Amount")} help={overpaid}>
            <AmountInput
              ref={amountRef}
              prefix={symbol || undefined}
              min={0}
              value={form.amount}
              onChange={(event) => update({ amount: event.target.value })}
            />
          </FormField>
          <FormField label={t("label.payment_date", "Payment date")}>
            <DateInput value={form.date} onChange={(date) => update({ date })} size="md" />
          </FormField>
          <FormField label={t("label.payment_method", "Payment method")}>
            <Select
              options={methodOptions}
              isClearable={false}
              value={pick(methodOptions, form.method)}
              onChange={(option) => update({ method: option?.value ?? "" })}
            />
          </FormField>
          <FormField label={t("label.note_optional", "Note (optional)")}>
            <Input
              maxLength={255}
              value={form.note}
              onChange={(event) => update({ note: event.target.value })}
            />
          </FormField>
          {isNew && (
            <FormField
              label={t("label.proof_of_payment_optional", "Proof of payment (optional)")}
              error={uploadError ?? undefined}
              help={
                uploading
                  ? t("label.uploading", "Uploading…")
                  : form.imageFileName
                    ? `${t("label.attached", "Attached: ")}${form.imageFileName}`
                    : undefined
              }
            >
              <Input type="file" onChange={(event) => void onProof(event)} />
            </FormField>
          )}
          {mayEmail && (
            <>
              <Checkbox
                id="sendPaymentEmail"
                label={t("label.send_payment_confirmation_email", "Send payment-confirmation email")}
                checked={form.sendEmail}
                onChange={(event) => update({ sendEmail: event.target.checked })}
              />
              {form.sendEmail && (
                <div className="mt-3">
                  {senderOptions.length > 0 && (
                    <FormField label={t("label.from", "From")}>
                      <Select
                        options={senderOptions}
                        isClearable={false}
                        value={pick(senderOptions, form.fromEmail)}
                        onChange={(option) => update({ fromEmail: option?.value ?? "" })}
                      />
                    </FormField>
                  )}
                  <FormField label={t("label.to", "To")}>
                    <Input
                      type="email"
                      value={form.toEmail}
                      onChange={(event) => update({ toEmail: event.target.value })}
                    />
                  </FormField>
                  <FormField label={t("label.cc_optional", "Cc (optional)")}>
                    <Input
                      type="email"
                      value={form.cc}
                      onChange={(event) => update({ cc: event.target.value })}
                    />
                  </FormField>
                  <FormField label={t("label.subject", "Subject")}>
                    <Input
                      maxLength={255}
                      value={form.subject}
                      onChange={(event) => update({ subject: event.target.value })}
                    />
                  </FormField>
                  <FormField label={t("label.message", "Message")}>
                    <RichTextEditor
                      rows={6}
                      value={form.message}
                      onChange={(message) => update({ message })}
                    />
                  </FormField>
                </div>
              )}
            </>
          )}
        </form>
      )}
    </Modal>
  );
}
