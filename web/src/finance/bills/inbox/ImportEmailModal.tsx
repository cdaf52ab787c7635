import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Modal } from "../../../foundation/ui/Modal";
import { Select } from "../../../foundation/ui/Select";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useAcceptEmail, type BillInbox, type InboxEmail } from "../api/billInbox";
import { acceptBody } from "../model/billInbox";

export type ImportEmailModalProps = {
  email: InboxEmail;
  suppliers: BillInbox["suppliers"];
  onClose: () => void;
};

/** Imports a held e-mail, optionally naming the supplier who sends from its address. */
export function ImportEmailModal({ email, suppliers, onClose }: ImportEmailModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const accept = useAcceptEmail();
  const [supplierId, setSupplierId] = useState<string | null>(null);
  const [remember, setRemember] = useState(true);
  const options = suppliers.map((supplier) => ({ value: supplier.id, label: supplier.name }));

  const submit = () =>
    accept.mutate(
      { emailId: email.id, body: acceptBody(supplierId, remember) },
      {
        onSuccess: () => {
          flash.success("label.bill_inbox_accepted", "Imported");
          onClose();
        },
        onError: (error) => flash.error("label.bill_inbox_accept_failed", error.message),
      },
    );

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.bill_inbox_import_title", "Import this e-mail")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button disabled={accept.isPending} onClick={submit}>
            {t("label.import", "Import")}
          </Button>
        </>
      }
    >
      <p>
        {t(
          "label.bill_inbox_import_intro",
          "Its attachments are read into draft purchases. The supplier on each draft comes from the invoice itself.",
        )}
      </p>
      <FormField
        label={t("label.bill_inbox_who_sends", "Who sends from {{from}}? (optional)", {
          from: email.from,
          interpolation: { escapeValue: false },
        })}
      >
        <Select
          menuPortal
          isClearable
          placeholder={t("label.choose_a_supplier", "Choose a supplier")}
          options={options}
          value={options.find((option) => option.value === supplierId) ?? null}
          onChange={(option) => setSupplierId(option?.value ?? null)}
        />
      </FormField>
      <div className="form-check">
        <input
          id="bill-inbox-remember-sender"
          className="form-check-input"
          type="checkbox"
          checked={remember}
          disabled={supplierId === null}
          onChange={(event) => setRemember(event.target.checked)}
        />
        <label className="form-check-label" htmlFor="bill-inbox-remember-sender">
          {t("label.bill_inbox_remember_sender", "Import e-mail from this address without asking next time")}
        </label>
      </div>
    </Modal>
  );
}
