import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { formatMoney } from "../../../foundation/format/numberFormat";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { FormField } from "../../../foundation/ui/FormField";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { contractFormOptionsQuery, contractsQuery, useDeleteContract, type Contract } from "../api/contracts";
import {
  baseSalaryText,
  contractStatusTone,
  contractTypeLabel,
  salaryPeriodLabels,
} from "../model/contractBody";
import { pickerName } from "../model/people";
import { SearchSelect } from "../shared/SearchSelect";
import { ContractDialog } from "./ContractDialog";

/** Employment contracts: what a pay run reads for each employee. */
export function ContractsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const [employeeId, setEmployeeId] = useState("");
  const options = useQuery(contractFormOptionsQuery());
  const contracts = useQuery(contractsQuery(employeeId));
  const remove = useDeleteContract();
  const [open, setOpen] = useState<{ contract: Contract | null } | null>(null);
  const employees = options.data?.employees ?? [];
  const noEmployees = options.isSuccess && employees.length === 0;

  const periodLabel = (period: string) =>
    t(`label.salary_period_${period}`, salaryPeriodLabels[period] ?? period);

  const askDelete = async (contract: Contract) => {
    const yes = await confirm({
      title: t("label.remove_contract_question", "Remove this contract?"),
      body: t(
        "label.remove_contract_body",
        "Payslips already calculated cite this contract for their figures. They keep their own copy and will not change.",
      ),
      confirmLabel: t("label.remove", "Remove"),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(contract.id, {
      onSuccess: () => flash.success("contract_deleted", "Contract removed."),
      onError: (error) => flash.error("contract_delete_failed", error.message),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.employment_contracts", "Employment contracts")}
        subtitle={t(
          "label.employment_contracts_subtitle",
          "What a pay run reads for each employee: the salary and the period it is quoted in, the weekly hours a prorated component divides by, and the tax rules the payslip is calculated under.",
        )}
        actions={
          <Button onClick={() => setOpen({ contract: null })} disabled={employees.length === 0}>
            {`+ ${t("label.new_contract", "New contract")}`}
          </Button>
        }
      />
      {noEmployees ? (
        <Alert tone="info" className="mb-3">
          {t(
            "label.contract_needs_employee",
            "A contract belongs to an employee, and there are none yet. Add an employee first.",
          )}
        </Alert>
      ) : (
        <div style={{ maxWidth: "24rem" }}>
          <FormField label={t("label.employee", "Employee")}>
            <SearchSelect
              value={employeeId}
              onChange={setEmployeeId}
              options={employees.map((employee) => ({ value: employee.id, label: pickerName(employee) }))}
              placeholder={t("label.all_employees", "All employees")}
            />
          </FormField>
        </div>
      )}
      {contracts.isError && (
        <div className="alert alert-danger" role="alert">
          {contracts.error.message}
        </div>
      )}
      <div className="table-responsive">
        <table className="table table-hover align-middle">
          <thead>
            <tr>
              <th>{t("label.employee", "Employee")}</th>
              <th>{t("label.type", "Type")}</th>
              <th>{t("label.status", "Status")}</th>
              <th>{t("label.period", "Period")}</th>
              <th className="text-end">{t("label.base_salary", "Base salary")}</th>
              <th className="text-end">{t("label.salary_period_monthly", "per month")}</th>
              <th>{t("label.tax_rules", "Tax rules")}</th>
              <th className="text-end">{t("label.actions", "Actions")}</th>
            </tr>
          </thead>
          <tbody>
            {contracts.isLoading && (
              <tr>
                <td colSpan={8} className="text-muted">
                  {t("label.loading", "Loading…")}
                </td>
              </tr>
            )}
            {contracts.isSuccess && contracts.data.length === 0 && (
              <tr>
                <td colSpan={8} className="text-muted">
                  {t("label.no_contracts_yet", "No contracts yet.")}
                </td>
              </tr>
            )}
            {contracts.data?.map((contract) => (
              <tr key={contract.id}>
                <td>
                  <button type="button" className="btn btn-link p-0" onClick={() => setOpen({ contract })}>
                    {contract.employeeName || "—"}
                  </button>
                </td>
                <td>{contract.type ? contractTypeLabel(contract.type) : "—"}</td>
                <td>
                  <Badge tone={contractStatusTone(contract.status)}>{keyLabel(contract.status)}</Badge>
                </td>
                <td>
                  {contract.startDate ?? ""}
                  {contract.endDate ? ` → ${contract.endDate}` : ""}
                </td>
                <td className="text-end">
                  {baseSalaryText(contract.baseSalary, periodLabel(contract.salaryPeriod), formatMoney)}
                </td>
                <td className="text-end">
                  {contract.monthlyEquivalent === null ? "—" : formatMoney(contract.monthlyEquivalent)}
                </td>
                <td>
                  {contract.payrollCountry ?? (
                    <span className="text-muted">{t("label.own_rates_only", "Own rates only")}</span>
                  )}
                </td>
                <td className="text-end text-nowrap">
                  <Button size="sm" variant="soft" onClick={() => setOpen({ contract })}>
                    {t("label.edit", "Edit")}
                  </Button>{" "}
                  <Button
                    size="sm"
                    variant="ghost"
                    className="text-danger"
                    onClick={() => void askDelete(contract)}
                  >
                    {t("label.delete", "Delete")}
                  </Button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {open && (
        <ContractDialog contract={open.contract} employeeId={employeeId} onClose={() => setOpen(null)} />
      )}
    </div>
  );
}
