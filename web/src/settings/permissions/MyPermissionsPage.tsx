import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { QueryView } from "../../foundation/ui/QueryView";
import { userPermissionsQuery } from "../api/userPermissions";
import { permissionActions, resourceName } from "./permissionTable";

/** The signed-in user's own permissions in this company, resource by resource. */
export function MyPermissionsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.my_permissions", { defaultValue: "My permissions" }));
  const permissions = useQuery(userPermissionsQuery());

  return (
    <UserAccountLayout>
      <QueryView query={permissions}>
        {({ roles }) => {
          const actions = permissionActions(roles);
          return (
            <div className="table-responsive">
              <table className="table table-sm table-bordered align-middle">
                <thead>
                  <tr>
                    <th scope="col">{t("label.resource", { defaultValue: "Resource" })}</th>
                    {actions.map((action) => (
                      <th key={action} scope="col" className="text-center">
                        {action}
                      </th>
                    ))}
                  </tr>
                </thead>
                <tbody>
                  {Object.entries(roles).map(([resource, granted]) => (
                    <tr key={resource}>
                      <td>{resourceName(resource)}</td>
                      {actions.map((action) => (
                        <td key={action} className="text-center">
                          {granted[action] === true ? (
                            <i
                              className="fas fa-check-circle text-success"
                              role="img"
                              aria-label={`${resourceName(resource)} ${action}`}
                            />
                          ) : (
                            <span className="text-muted">—</span>
                          )}
                        </td>
                      ))}
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          );
        }}
      </QueryView>
    </UserAccountLayout>
  );
}
