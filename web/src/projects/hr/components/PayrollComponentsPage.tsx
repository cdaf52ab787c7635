import { useQuery } from "@tanstack/react-query";

import { useTranslation } from "react-i18next";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { formatMoney, formatNumber } from "../../../foundation/format/numberFormat";
import { RecordList } from "../../../foundation/scaffold/RecordList";
import type { DataTableColumn, TableRow } from "../../../foundation/table/columnTypes";
import { Badge } from "../../../foundation/ui/Badge";
import { payrollComponentsQuery, useDeleteComponent, type PayrollComponent } from "../api/payroll";
import { componentTypeTones } from "../model/components";
import { lazyNamed } from "../../../foundation/ui/lazyNamed";

// The editor (its pickers) is loaded when it opens, not with the list.
const ComponentDialog = lazyNamed(() => import("./ComponentDialog"), "ComponentDialog");

type Row = TableRow & PayrollComponent;

function AmountCell({ component }: { component: PayrollComponent }) {
  if (component.calcMethod === "formula") return <code>{component.formula ?? ""}</code>;
  if (component.calcMethod === "percent") return <>{`${formatNumber(component.rate)} %`}</>;
  return <>{formatMoney(component.rate)}</>;
}

/** The company's own earnings, deductions and employer costs. */
export function PayrollComponentsPage() {
  const { t } = useTranslation();
  const components = useQuery(payrollComponentsQuery());
  const remove = useDeleteComponent();
  const yesNo = (yes: boolean) => (yes ? t("label.yes", "Yes") : t("label.no", "No"));
  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (component) =>
        component.isActive ? (
          component.name
        ) : (
          <span className="text-muted">
            {component.name}
            <Badge tone="neutral" className="ms-2">
              {t("label.inactive", "Inactive")}
            </Badge>
          </span>
        ),
      csvValue: (component) => component.name,
    },
    {
      key: "type",
      label: t("label.type", "Type"),
      sortable: true,
      render: (component) => (
        <Badge tone={componentTypeTones[component.type]}>{keyLabel(component.type)}</Badge>
      ),
    },
    {
      key: "rate",
      label: t("label.amount", "Amount"),
      headerClassName: "text-end",
      cellClassName: "text-end",
      render: (component) => <AmountCell component={component} />,
    },
    {
      key: "isTaxable",
      label: t("label.taxable", "Taxable"),
      render: (component) => (component.type === "earning" ? yesNo(component.isTaxable) : "—"),
    },
    {
      key: "isAutomatic",
      label: t("label.applies_to_everyone", "Applies to everyone"),
      render: (component) => yesNo(component.isAutomatic),
    },
  ];

  return (
    <RecordList<Row>
      title={t("label.payroll_components", "Payroll components")}
      subtitle={t(
        "label.payroll_components_subtitle",
        "The earnings, deductions and employer costs that make up a payslip. These are your own rates — no statutory tax tables are applied.",
      )}
      newLabel={`+ ${t("label.new_component", "New component")}`}
      records={components}
      columns={columns}
      opensEditor="name"
      editor={(component, close) => <ComponentDialog component={component} onClose={close} />}
      deletion={{
        title: t("label.remove_component_question", "Remove this component?"),
        body: t(
          "label.remove_component_body",
          "Payslips already calculated keep their own copy of this component, so they will not change.",
        ),
        confirmLabel: t("label.remove", "Remove"),
        remove: remove.mutateAsync,
        done: { key: "payroll_component_deleted", text: "Component removed." },
      }}
      emptyMessage={t(
        "label.no_components_yet",
        "No components yet. A pay run with none pays base salary only.",
      )}
    />
  );
}
