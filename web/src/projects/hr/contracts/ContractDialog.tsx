import { useQuery } from "@tanstack/react-query";
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../../foundation/scaffold/RecordDialog";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { DateInput } from "../../../foundation/format/DateInput";
import { FormField } from "../../../foundation/ui/FormField";
import { Input, Textarea } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { contractFormOptionsQuery, useSaveContract, type Contract } from "../api/contracts";
import {
  contractBody,
  contractTypeLabel,
  contractTypeSuggestions,
  emptyContractForm,
  salaryPeriodLabels,
  type ContractForm,
} from "../model/contractBody";
import { pickerName } from "../model/people";
import { ChoiceSelect } from "../shared/ChoiceSelect";
import { SearchSelect } from "../shared/SearchSelect";
import { NumberInput } from "../../../foundation/ui/NumberInput";

const formOf = (contract: Contract): ContractForm => ({
  employeeId: contract.employeeId,
  type: contract.type ?? "",
  status: contract.status,
  startDate: contract.startDate ?? "",
  endDate: contract.endDate ?? "",
  weeklyHours: contract.weeklyHours ?? "",
  baseSalary: contract.baseSalary ?? "",
  salaryPeriod: contract.salaryPeriod,
  currency: contract.currency ?? "",
  payrollCountry: contract.payrollCountry ?? "",
  costCenterId: contract.costCenterId ?? "",
  note: contract.note ?? "",
});

export type ContractDialogProps = { contract: Contract | null; employeeId: string; onClose: () => void };

/** Creates or edits an employment contract; its employee is fixed once saved. */
export function ContractDialog({ contract, employeeId, onClose }: ContractDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveContract();
  const options = useQuery(contractFormOptionsQuery());
  const suggestionsId = useId();
  const isNew = contract === null;
  const [form, setForm] = useState<ContractForm>(() =>
    contract ? formOf(contract) : { ...emptyContractForm, employeeId },
  );
  const set =
    <K extends keyof ContractForm>(key: K) =>
    (value: ContractForm[K]) =>
      setForm((current) => ({ ...current, [key]: value }));

  const employees = (options.data?.employees ?? []).map((employee) => ({
    value: employee.id,
    label: pickerName(employee),
  }));
  const costCenters = (options.data?.costCenters ?? []).map((center) => ({
    value: center.id,
    label: [center.code, center.name].filter(Boolean).join(" ") || center.id,
  }));
  const countries = options.data?.payrollCountries ?? [];
  const statuses = (options.data?.statuses ?? ["draft", "active", "ended"]).map((value) => ({
    value,
    label: keyLabel(value),
  }));
  const periods = (options.data?.salaryPeriods ?? ["monthly", "annual", "hourly"]).map((value) => ({
    value,
    label: t(`label.salary_period_${value}`, salaryPeriodLabels[value] ?? value),
  }));

  const submit = () =>
    save.mutate(
      { id: contract?.id ?? null, body: contractBody(form, isNew) },
      {
        onSuccess: () => {
          flash.success("contract_saved", "Contract saved.");
          onClose();
        },
        onError: (error) => flash.error("contract_save_failed", error.message),
      },
    );

  return (
    <RecordDialog
      size="lg"
      title={isNew ? t("label.new_contract", "New contract") : t("label.edit_contract", "Edit contract")}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      saveDisabled={form.employeeId === ""}
    >
      <div className="row">
        <div className="col-md-6">
          <FormField
            label={t("label.employee", "Employee")}
            required
            help={
              isNew
                ? undefined
                : t(
                    "label.contract_stays_with_employee",
                    "A contract stays with the employee it was created for. To move one, end this contract and create another.",
                  )
            }
          >
            <SearchSelect
              value={form.employeeId}
              onChange={set("employeeId")}
              options={employees}
              isDisabled={!isNew}
              placeholder={t("label.choose_employee", "Choose an employee")}
            />
          </FormField>
        </div>
        <div className="col-md-6">
          <FormField label={t("label.type", "Type")}>
            <Input
              value={form.type}
              list={suggestionsId}
              onChange={(event) => set("type")(event.target.value)}
            />
          </FormField>
          <datalist id={suggestionsId}>
            {contractTypeSuggestions.map((suggestion) => (
              <option key={suggestion} value={suggestion} label={contractTypeLabel(suggestion)} />
            ))}
          </datalist>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.status", "Status")}>
            <ChoiceSelect value={form.status} onChange={set("status")} options={statuses} />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.start_date", "Start date")}>
            <DateInput value={form.startDate} onChange={set("startDate")} size="md" />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField
            label={t("label.end_date", "End date")}
            help={t("label.end_date_open", "Leave empty for an open-ended contract.")}
          >
            <DateInput value={form.endDate} onChange={set("endDate")} size="md" />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.base_salary", "Base salary")}>
            <NumberInput
              value={form.baseSalary}
              onChange={(event) => set("baseSalary")(event.target.value)}
            />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.quoted_per", "Quoted per")}>
            <ChoiceSelect value={form.salaryPeriod} onChange={set("salaryPeriod")} options={periods} />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.currency", "Currency")}>
            <Input
              value={form.currency}
              placeholder={t("label.company_currency", "Company currency")}
              onChange={(event) => set("currency")(event.target.value)}
            />
          </FormField>
        </div>
        <div className="col-md-6">
          <FormField
            label={t("label.weekly_hours", "Weekly hours")}
            help={t(
              "label.weekly_hours_help",
              "What an hourly salary is multiplied by, and what a part-month component is prorated against.",
            )}
          >
            <NumberInput
              value={form.weeklyHours}
              onChange={(event) => set("weeklyHours")(event.target.value)}
            />
          </FormField>
        </div>
        <div className="col-md-6">
          <FormField label={t("label.cost_centre", "Cost centre")}>
            <SearchSelect
              value={form.costCenterId}
              onChange={set("costCenterId")}
              options={costCenters}
              placeholder={t("label.none", "None")}
            />
          </FormField>
        </div>
        <div className="col-12">
          <FormField
            label={t("label.tax_rules", "Tax rules")}
            help={
              countries.length === 0
                ? t(
                    "label.no_tax_pack",
                    "No statutory tax pack has shipped yet, so every payslip uses your own configured components and nothing else.",
                  )
                : t(
                    "label.tax_rules_help",
                    "Whose statutory rules this payslip is calculated under. Empty means your own configured components only.",
                  )
            }
          >
            <ChoiceSelect
              value={form.payrollCountry}
              onChange={set("payrollCountry")}
              options={countries.map((code) => ({ value: code, label: code }))}
              placeholder={t("label.own_rates_only", "Own rates only")}
              disabled={countries.length === 0}
            />
          </FormField>
        </div>
        <div className="col-12">
          <FormField label={t("label.note", "Note")}>
            <Textarea rows={2} value={form.note} onChange={(event) => set("note")(event.target.value)} />
          </FormField>
        </div>
      </div>
    </RecordDialog>
  );
}
