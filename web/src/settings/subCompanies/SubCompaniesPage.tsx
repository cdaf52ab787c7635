import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { QueryView } from "../../foundation/ui/QueryView";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { subCompaniesQuery } from "../api/subCompanies";

/** The client's start page as the sub-company's user: the link that starts impersonation. */
export const loginAsUserHref = (email: string) => `/?_switch_user=${encodeURIComponent(email)}`;

function AddSubCompanyLink() {
  const { t } = useTranslation();
  return (
    <Link to="/settings/company-administrations/create" className="btn btn-primary">
      <i className="fas fa-plus me-1" aria-hidden="true" />
      {t("label.add_sub_company", { defaultValue: "Add sub-company" })}
    </Link>
  );
}

/** The administrations kept alongside this company's books. */
export function SubCompaniesPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.sub_companies", { defaultValue: "Sub-companies" }));
  const companies = useQuery(subCompaniesQuery());

  const content = (
    <QueryView
      query={companies}
      isEmpty={(list) => list.length === 0}
      empty={
        <EmptyState
          icon="fa-sitemap"
          title={t("label.no_sub_companies_yet", { defaultValue: "No sub-companies yet" })}
          description={t("label.add_a_sub_company_to_manage_its_books_al", {
            defaultValue: "Add a sub-company to manage its books alongside this one.",
          })}
          action={<AddSubCompanyLink />}
        />
      }
    >
      {(list) => (
        <div className="table-responsive">
          <table className="table align-middle">
            <thead>
              <tr>
                <th scope="col">{t("label.name", { defaultValue: "Name" })}</th>
                <th scope="col">{t("label.account_number_short", { defaultValue: "Account #" })}</th>
                <th scope="col">{t("label.phone", { defaultValue: "Phone" })}</th>
                <th scope="col">{t("label.email", { defaultValue: "Email" })}</th>
                <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
              </tr>
            </thead>
            <tbody>
              {list.map((company) => (
                <tr key={company.id}>
                  <td>{company.name || "—"}</td>
                  <td>{company.accountNumber ?? "—"}</td>
                  <td>{company.phoneOffice || "—"}</td>
                  <td>{company.email || "—"}</td>
                  <td className="text-end">
                    <RowActionsMenu
                      actions={[
                        {
                          key: "login-as-user",
                          label: t("label.login_as_user", { defaultValue: "Login as user" }),
                          icon: "fa-right-to-bracket",
                          href: company.email ? loginAsUserHref(company.email) : undefined,
                          hidden: !company.email,
                        },
                      ]}
                    />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </QueryView>
  );
  return (
    <>
      <HeaderActions>
        <AddSubCompanyLink />
      </HeaderActions>
      {content}
    </>
  );
}
