import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useCreateBudget } from "./api/budgeting";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type NewBudgetModalProps = { onClose: () => void };

/** A new company budget for a fiscal year; it opens once created. */
export function NewBudgetModal({ onClose }: NewBudgetModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const create = useCreateBudget();
  const [name, setName] = useState("");
  const [year, setYear] = useState("");
  const [currency, setCurrency] = useState("");
  const [problem, setProblem] = useState<string | null>(null);
  const ready = name.trim() !== "" && year.trim() !== "";

  const submit = () => {
    if (!ready) return;
    const fiscalYear = Number(year);
    if (!Number.isInteger(fiscalYear)) {
      setProblem(t("message.fiscal_year_number", "Enter the fiscal year as a year, such as 2026."));
      return;
    }
    setProblem(null);
    create.mutate(
      {
        name: name.trim(),
        fiscalYear,
        currency: currency.trim() === "" ? null : currency.trim(),
        scope: "company",
      },
      {
        onSuccess: (answer) => {
          if (answer.id === undefined) {
            setProblem(t("message.budget_not_created", "The service did not say which budget it created."));
            return;
          }
          flash.success("budget_create_success", "Budget created.");
          onClose();
          void navigate({ to: "/budgeting/budgets/$id", params: { id: answer.id } });
        },
        onError: (error) => setProblem(error.message),
      },
    );
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_budget", "New budget")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button onClick={submit} disabled={!ready || create.isPending} loading={create.isPending}>
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {problem && (
          <div className="alert alert-danger" role="alert">
            {problem}
          </div>
        )}
        <FormField label={t("label.name", "Name")} required>
          <Input value={name} onChange={(event) => setName(event.target.value)} />
        </FormField>
        <FormField label={t("label.fiscal_year", "Fiscal year")} required>
          <NumberInput placeholder="2026" value={year} onChange={(event) => setYear(event.target.value)} />
        </FormField>
        <FormField label={t("label.currency", "Currency")}>
          <Input
            placeholder="EUR"
            maxLength={3}
            value={currency}
            onChange={(event) => setCurrency(event.target.value)}
          />
        </FormField>
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
