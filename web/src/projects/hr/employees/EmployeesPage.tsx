import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { optionLabel } from "../../../foundation/format/keyLabel";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { departmentsQuery, employeesQuery, useDeleteEmployee, type Employee } from "../api/people";
import { employeeStatusTones } from "../model/people";
import { employeeStatusOptions, employmentTypeOptions } from "./employeeOptions";
import { EditEmployeeDialog } from "./EditEmployeeDialog";
import { NewEmployeeDialog } from "./NewEmployeeDialog";

/** The employees: each an existing contact with a number, a type, a department and a status. */
export function EmployeesPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const employees = useQuery(employeesQuery());
  const departments = useQuery(departmentsQuery());
  const remove = useDeleteEmployee();
  const [creating, setCreating] = useState(false);
  const [editing, setEditing] = useState<Employee | null>(null);

  const departmentOptions = (departments.data ?? []).map((department) => ({
    value: department.id,
    label: department.name,
  }));
  const departmentName = (id: string | null) =>
    departments.data?.find((department) => department.id === id)?.name ?? "—";

  const askDelete = async (employee: Employee) => {
    const yes = await confirm({
      title: t("label.delete_employee", "Delete employee"),
      body: (
        <>
          {t("label.remove_prefix", "Remove ")}
          {employee.name ? <strong>{employee.name}</strong> : t("label.this_employee", "this employee")}
          {t("label.contact_is_kept", "? (The underlying contact is kept.)")}
        </>
      ),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(employee.id, {
      onSuccess: () => flash.success("employee_delete_success", "Employee deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("label.could_not_delete_employee", "Could not delete the employee."),
        ),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={
          <Button onClick={() => setCreating(true)}>{`+ ${t("label.new_employee", "New employee")}`}</Button>
        }
      />
      {employees.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {employees.isError && (
        <div className="alert alert-danger" role="alert">
          {employees.error.message}
        </div>
      )}
      {employees.isSuccess && (
        <div className="table-responsive">
          <table className="table table-hover align-middle">
            <thead>
              <tr>
                <th>{t("label.employee_number", "Employee #")}</th>
                <th>{t("label.name", "Name")}</th>
                <th>{t("label.department", "Department")}</th>
                <th>{t("label.type", "Type")}</th>
                <th>{t("label.status", "Status")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {employees.data.length === 0 && (
                <tr>
                  <td colSpan={6} className="text-muted">
                    {t("label.no_employees_yet", "No employees yet.")}
                  </td>
                </tr>
              )}
              {employees.data.map((employee) => (
                <tr key={employee.id}>
                  <td>{employee.employeeNumber ?? "—"}</td>
                  <td>
                    <button type="button" className="btn btn-link p-0" onClick={() => setEditing(employee)}>
                      {employee.name || t("label.unknown_contact", "(unknown contact)")}
                    </button>
                  </td>
                  <td>{departmentName(employee.departmentId)}</td>
                  <td>
                    {employee.employmentType
                      ? optionLabel(employee.employmentType, employmentTypeOptions(t))
                      : "—"}
                  </td>
                  <td>
                    <Badge tone={employeeStatusTones[employee.status] ?? "neutral"}>
                      {optionLabel(employee.status, employeeStatusOptions(t))}
                    </Badge>
                  </td>
                  <td className="text-end text-nowrap">
                    <Button size="sm" variant="soft" onClick={() => setEditing(employee)}>
                      {t("label.edit", "Edit")}
                    </Button>{" "}
                    <Button
                      size="sm"
                      variant="ghost"
                      className="text-danger"
                      onClick={() => void askDelete(employee)}
                    >
                      {t("label.delete", "Delete")}
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {creating && <NewEmployeeDialog departments={departmentOptions} onClose={() => setCreating(false)} />}
      {editing && (
        <EditEmployeeDialog
          employee={editing}
          departments={departmentOptions}
          onClose={() => setEditing(null)}
        />
      )}
    </div>
  );
}
