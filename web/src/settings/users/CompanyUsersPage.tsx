import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  companyUsersQuery,
  useCompanyUserAction,
  type CompanyUser,
  type UserAction,
} from "../api/companyUsers";
import { companyUserFullName, roleBadge, userStatus } from "../model/companyUserForm";
import { withBoldName } from "./boldName";
import { InvitationsPanel } from "./InvitationsPanel";

/** The people who work in the company's books, with their row actions and the invitations panel. */
export function CompanyUsersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  usePageTitle(t("label.users", { defaultValue: "Users" }));
  const users = useQuery(companyUsersQuery());
  const act = useCompanyUserAction();
  const count = users.data?.length ?? 0;

  const run = async (user: CompanyUser, action: UserAction) => {
    const name = companyUserFullName(user) || (user.email ?? String(user.id));
    const questions = {
      disable: {
        title: t("label.disable_user", { defaultValue: "Disable user" }),
        text: (mark: string) =>
          t("label.disable_user_question", { defaultValue: "Disable {{name}}?", name: mark }),
        confirmLabel: t("label.disable", { defaultValue: "Disable" }),
        tone: "danger" as const,
      },
      enable: {
        title: t("label.enable_user", { defaultValue: "Enable user" }),
        text: (mark: string) =>
          t("label.enable_user_question", { defaultValue: "Enable {{name}}?", name: mark }),
        confirmLabel: t("label.enable", { defaultValue: "Enable" }),
        tone: "primary" as const,
      },
      delete: {
        title: t("label.delete_user", { defaultValue: "Delete user" }),
        text: (mark: string) =>
          t("label.delete_user_question", {
            defaultValue: "Permanently delete {{name}}? This cannot be undone.",
            name: mark,
          }),
        confirmLabel: t("label.delete", { defaultValue: "Delete" }),
        tone: "danger" as const,
      },
    }[action];
    const confirmed = await confirm({
      title: questions.title,
      body: withBoldName(questions.text, name),
      confirmLabel: questions.confirmLabel,
      tone: questions.tone,
    });
    if (!confirmed) return;
    try {
      await act.mutateAsync({ id: user.id, action });
      const done = {
        disable: ["user_disable_success", "{{name}} disabled"],
        enable: ["user_enable_success", "{{name}} enabled"],
        delete: ["user_delete_success", "{{name}} deleted"],
      }[action];
      flash.success(done[0] ?? "", done[1] ?? "", { name });
    } catch (error) {
      flash.toast.error(
        (error as Error).message ||
          t("label.action_could_not_be_completed", { defaultValue: "The action could not be completed." }),
      );
    }
  };

  let content;
  if (users.error) content = <Alert tone="error">{users.error.message}</Alert>;
  else if (!users.data) content = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (users.data.length === 0)
    content = <p className="text-muted">{t("label.no_users_found", { defaultValue: "No users found." })}</p>;
  else
    content = (
      <div className="table-responsive">
        <table className="table align-middle">
          <thead>
            <tr>
              <th scope="col">{t("label.name", { defaultValue: "Name" })}</th>
              <th scope="col">{t("label.email_username", { defaultValue: "Email / Username" })}</th>
              <th scope="col">{t("label.role", { defaultValue: "Role" })}</th>
              <th scope="col">{t("label.status", { defaultValue: "Status" })}</th>
              <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
            </tr>
          </thead>
          <tbody>
            {users.data.map((user) => {
              const id = String(user.id);
              const role = roleBadge(user.role);
              const status = userStatus(user.isActive);
              return (
                <tr key={id}>
                  <td>
                    <Link to="/settings/company-users/$id/edit" params={{ id }}>
                      {companyUserFullName(user) || "—"}
                    </Link>
                    {user.isOwnerRegistrar && (
                      <span className="badge text-bg-dark ms-2">
                        {t("label.owner", { defaultValue: "Owner" })}
                      </span>
                    )}
                  </td>
                  <td>
                    <div>{user.email || "—"}</div>
                    {user.username && user.username !== user.email && (
                      <div className="text-muted small">{user.username}</div>
                    )}
                  </td>
                  <td>
                    <Badge tone={role.tone}>
                      {t(`label.role_${role.value}`, { defaultValue: role.label })}
                    </Badge>
                  </td>
                  <td>
                    <Badge tone={status.tone === "success" ? "success" : "neutral"}>
                      {t(`label.user_status_${status.key}`, { defaultValue: status.label })}
                    </Badge>
                  </td>
                  <td className="text-end">
                    <RowActionsMenu
                      disabled={act.isPending}
                      actions={[
                        {
                          key: "edit",
                          label: t("label.edit", { defaultValue: "Edit" }),
                          icon: "fa-pen",
                          inline: true,
                          to: "/settings/company-users/$id/edit",
                          params: { id },
                          disabled: act.isPending,
                        },
                        {
                          key: "password",
                          label: t("label.change_password", { defaultValue: "Change password" }),
                          icon: "fa-key",
                          to: "/settings/company-users/$id/change-password",
                          params: { id },
                        },
                        {
                          key: "username",
                          label: t("label.change_username", { defaultValue: "Change username" }),
                          icon: "fa-at",
                          to: "/settings/company-users/$id/change-username",
                          params: { id },
                        },
                        {
                          key: "disable",
                          label: t("label.disable", { defaultValue: "Disable" }),
                          icon: "fa-user-slash",
                          divider: true,
                          hidden: user.isActive !== true,
                          onClick: () => void run(user, "disable"),
                        },
                        {
                          key: "enable",
                          label: t("label.enable", { defaultValue: "Enable" }),
                          icon: "fa-user-check",
                          divider: true,
                          hidden: user.isActive === true,
                          onClick: () => void run(user, "enable"),
                        },
                        {
                          key: "delete",
                          label: t("label.delete", { defaultValue: "Delete" }),
                          icon: "fa-trash",
                          danger: true,
                          onClick: () => void run(user, "delete"),
                        },
                      ]}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    );
  return (
    <>
      <HeaderActions>
        {users.data && (
          <span className="text-muted me-2">
            {count}{" "}
            {count === 1
              ? t("label.user_singular", { defaultValue: "user" })
              : t("label.user_plural", { defaultValue: "users" })}
          </span>
        )}
        <Link to="/settings/company-users/create" className="btn btn-primary">
          <i className="fas fa-plus me-1" aria-hidden="true" />
          {t("label.add_user", { defaultValue: "Add user" })}
        </Link>
      </HeaderActions>
      <InvitationsPanel />
      {content}
    </>
  );
}
