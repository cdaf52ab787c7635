import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import type { SelectOption } from "../../../foundation/ui/Select";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useCreateClaim } from "../api/expenseClaims";
import { SearchSelect } from "../shared/SearchSelect";

export type NewClaimDialogProps = {
  employees: SelectOption[];
  onClose: () => void;
  onCreated: (claimId: string) => void;
};

/** Opens a claim for an employee; the new claim opens next. */
export function NewClaimDialog({ employees, onClose, onCreated }: NewClaimDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const create = useCreateClaim();
  const [employeeId, setEmployeeId] = useState("");
  const [title, setTitle] = useState("");

  const submit = () =>
    create.mutate(
      { employeeId, title: title.trim() === "" ? null : title },
      {
        onSuccess: ({ id }) => {
          flash.success("claim_create_success", "Claim created.");
          onCreated(id);
        },
      },
    );

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_expense_claim", "New expense claim")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button
            onClick={submit}
            disabled={employeeId === "" || create.isPending}
            loading={create.isPending}
          >
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      {create.error && (
        <div className="alert alert-danger" role="alert">
          {create.error.message}
        </div>
      )}
      <FormField label={t("label.employee", "Employee")}>
        <SearchSelect value={employeeId} onChange={setEmployeeId} options={employees} placeholder="—" />
      </FormField>
      <FormField label={t("label.title", "Title")}>
        <Input value={title} onChange={(event) => setTitle(event.target.value)} />
      </FormField>
    </Modal>
  );
}
