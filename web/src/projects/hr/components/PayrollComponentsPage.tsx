import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { formatMoney, formatNumber } from "../../../foundation/format/numberFormat";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { payrollComponentsQuery, useDeleteComponent, type PayrollComponent } from "../api/payroll";
import { componentTypeTones } from "../model/components";
import { ComponentDialog } from "./ComponentDialog";

function AmountCell({ component }: { component: PayrollComponent }) {
  if (component.calcMethod === "formula") return <code>{component.formula ?? ""}</code>;
  if (component.calcMethod === "percent") return <>{`${formatNumber(component.rate)} %`}</>;
  return <>{formatMoney(component.rate)}</>;
}

/** The company's own earnings, deductions and employer costs. */
export function PayrollComponentsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const components = useQuery(payrollComponentsQuery());
  const remove = useDeleteComponent();
  const [open, setOpen] = useState<{ component: PayrollComponent | null } | null>(null);

  const askDelete = async (component: PayrollComponent) => {
    const yes = await confirm({
      title: t("label.remove_component_question", "Remove this component?"),
      body: t(
        "label.remove_component_body",
        "Payslips already calculated keep their own copy of this component, so they will not change.",
      ),
      confirmLabel: t("label.remove", "Remove"),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(component.id, {
      onSuccess: () => flash.success("payroll_component_deleted", "Component removed."),
      onError: (error) => flash.error("payroll_component_delete_failed", error.message),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.payroll_components", "Payroll components")}
        subtitle={t(
          "label.payroll_components_subtitle",
          "The earnings, deductions and employer costs that make up a payslip. These are your own rates — no statutory tax tables are applied.",
        )}
        actions={
          <Button
            onClick={() => setOpen({ component: null })}
          >{`+ ${t("label.new_component", "New component")}`}</Button>
        }
      />
      {components.isError && (
        <div className="alert alert-danger" role="alert">
          {components.error.message}
        </div>
      )}
      <div className="table-responsive">
        <table className="table table-hover align-middle">
          <thead>
            <tr>
              <th>{t("label.name", "Name")}</th>
              <th>{t("label.type", "Type")}</th>
              <th className="text-end">{t("label.amount", "Amount")}</th>
              <th>{t("label.taxable", "Taxable")}</th>
              <th>{t("label.applies_to_everyone", "Applies to everyone")}</th>
              <th className="text-end">{t("label.actions", "Actions")}</th>
            </tr>
          </thead>
          <tbody>
            {components.isLoading && (
              <tr>
                <td colSpan={6} className="text-muted">
                  {t("label.loading", "Loading…")}
                </td>
              </tr>
            )}
            {components.isSuccess && components.data.length === 0 && (
              <tr>
                <td colSpan={6} className="text-muted">
                  {t(
                    "label.no_components_yet",
                    "No components yet. A pay run with none pays base salary only.",
                  )}
                </td>
              </tr>
            )}
            {components.data?.map((component) => (
              <tr key={component.id}>
                <td>
                  <button
                    type="button"
                    className={component.isActive ? "btn btn-link p-0" : "btn btn-link p-0 text-muted"}
                    onClick={() => setOpen({ component })}
                  >
                    {component.name}
                  </button>
                  {!component.isActive && (
                    <Badge tone="neutral" className="ms-2">
                      {t("label.inactive", "Inactive")}
                    </Badge>
                  )}
                </td>
                <td>
                  <Badge tone={componentTypeTones[component.type]}>{keyLabel(component.type)}</Badge>
                </td>
                <td className="text-end">
                  <AmountCell component={component} />
                </td>
                <td>
                  {component.type === "earning"
                    ? component.isTaxable
                      ? t("label.yes", "Yes")
                      : t("label.no", "No")
                    : "—"}
                </td>
                <td>{component.isAutomatic ? t("label.yes", "Yes") : t("label.no", "No")}</td>
                <td className="text-end text-nowrap">
                  <Button size="sm" variant="soft" onClick={() => setOpen({ component })}>
                    {t("label.edit", "Edit")}
                  </Button>{" "}
                  <Button
                    size="sm"
                    variant="ghost"
                    className="text-danger"
                    onClick={() => void askDelete(component)}
                  >
                    {t("label.delete", "Delete")}
                  </Button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {open && <ComponentDialog component={open.component} onClose={() => setOpen(null)} />}
    </div>
  );
}
