import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { SequenceNumberField } from "../../../foundation/format/SequenceNumberField";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { FormSection } from "../../../foundation/ui/FormSection";
import { RichTextEditor } from "../../../foundation/ui/RichTextEditor";
import { FieldErrorsError } from "../../../foundation/api/fieldErrors";
import { useLeaveGuard } from "../../../foundation/navigation/useLeaveGuard";
import { LoadingLine, QueryFailure } from "../../../foundation/ui/QueryView";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { accountEditQuery, useSaveAccount } from "../../api/accountRecords";
import {
  accountFormToPayload,
  accountToForm,
  setAccountNumber,
  type AccountEditForm,
} from "../../model/accountForm";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { AccountAddressSection } from "./AccountAddressSection";
import { AccountGeneralSection } from "./AccountGeneralSection";
import { AccountOtherSection } from "./AccountOtherSection";
import { AccountPaymentsSection } from "./AccountPaymentsSection";
import { AccountPeppolSection } from "./AccountPeppolSection";

export type AccountEditPageProps = { accountId: string };

/** The edit page of one account: its details, addresses, bank account and profile. */
export function AccountEditPage({ accountId }: AccountEditPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const loaded = useQuery(accountEditQuery(accountId));
  const save = useSaveAccount(accountId);
  const [form, setForm] = useState<AccountEditForm | null>(null);
  const [recordName, setRecordName] = useState("");
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [formError, setFormError] = useState<string | null>(null);
  const [dirty, setDirty] = useState(false);
  const guard = useLeaveGuard(dirty);

  // The working copy is built once, from the first answer; a reload keeps the edits in progress.
  if (form === null && loaded.data) {
    const start = accountToForm(loaded.data.account);
    setForm(start);
    setRecordName(start.companyName || `${start.contactFirstName} ${start.contactLastName}`.trim());
  }

  if (loaded.isError && form === null) {
    return (
      <div className="container-fluid py-3">
        <QueryFailure
          error={loaded.error}
          onRetry={() => void loaded.refetch()}
          retrying={loaded.isFetching}
        />
      </div>
    );
  }
  if (form === null || !loaded.data) {
    return (
      <div className="container-fluid py-3">
        <LoadingLine />
      </div>
    );
  }
  const options = loaded.data;
  const onChange = (update: (current: AccountEditForm) => AccountEditForm) => {
    setDirty(true);
    setForm((current) => (current === null ? current : update(current)));
  };
  const error = (path: string) => errors[path];
  const sectionProps = { form, onChange, error, options };
  const showPeppol = options.formMeta.isPeppolEnabled === true && (form.isCustomer || form.isSupplier);

  const submit = () => {
    setFormError(null);
    save.mutate(accountFormToPayload(form), {
      onSuccess: () => {
        setErrors({});
        setDirty(false);
        guard.release();
        flash.success("account_success_update", "Account successfully updated.");
        void navigate({ to: "/account/view/$id", params: { id: accountId } });
      },
      onError: (failure) => {
        if (failure instanceof FieldErrorsError && failure.status === 422) {
          const message = t("message.correct_highlighted_fields", "Please correct the highlighted fields.");
          setErrors(failure.fieldErrors);
          setFormError(message);
          flash.toast.error(message);
          return;
        }
        setFormError(failure.message);
        flash.toast.error(failure.message);
      },
    });
  };
  const saveButton = (
    <Button variant="primary" onClick={submit} disabled={save.isPending}>
      {save.isPending ? t("label.saving", "Saving…") : t("label.save_changes", "Save changes")}
    </Button>
  );

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/account/view/$id", params: { id: accountId } }}
        label={t("label.edit_account", "Edit account")}
        recordName={recordName}
        badges={
          <SequenceNumberField
            type="account"
            fallback={form.isCustomer ? "customer" : "supplier"}
            label={t("label.account_number", "Account number")}
            value={form.accountNumber}
            keepValue
            onChange={(value) => onChange((current) => setAccountNumber(current, value))}
          />
        }
        actions={saveButton}
      />
      {formError !== null && (
        <Alert tone="error" className="mb-3">
          {formError}
        </Alert>
      )}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <div className="row g-3">
          <div className="col-lg-6 d-flex flex-column gap-3">
            <AccountGeneralSection {...sectionProps} />
            <AccountAddressSection {...sectionProps} />
            <FormSection tile title={t("label.notes", "Notes")}>
              <RichTextEditor
                value={form.description}
                rows={5}
                label={t("label.notes", "Notes")}
                placeholder={t(
                  "label.account_notes_placeholder",
                  "Anything worth knowing about this account…",
                )}
                onChange={(html) => onChange((current) => ({ ...current, description: html ?? "" }))}
              />
              {error("description") && <div className="invalid-feedback d-block">{error("description")}</div>}
            </FormSection>
          </div>
          <div className="col-lg-6 d-flex flex-column gap-3">
            <AccountPaymentsSection {...sectionProps} />
            <AccountOtherSection {...sectionProps} />
            {showPeppol && <AccountPeppolSection {...sectionProps} />}
          </div>
        </div>
        <div className="mt-3">{saveButton}</div>
      </form>
    </div>
  );
}
