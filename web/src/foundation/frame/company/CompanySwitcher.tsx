import "./companyMenus.css";
import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useFlash } from "../../ui/ToastProvider";
import { companyInitials, openCompany } from "../../session/companySwitching";
import { meQuery } from "../../session/currentUser";
import type { UserCompany } from "../../session/currentUserSchema";

export type CompanyBrandBadgeProps = { company: UserCompany };

/** The other brand's name on a company that lives on that brand's site. */
export function CompanyBrandBadge({ company }: CompanyBrandBadgeProps) {
  if (company.onThisSite !== false || !company.brandName) return null;
  return <span className="app-company-badge">{company.brandName}</span>;
}

/** The top bar's company choice; shown only to users with two or more companies. */
export function CompanySwitcher() {
  const { t } = useTranslation();
  const flash = useFlash();
  const { data: user } = useQuery(meQuery());
  const [open, setOpen] = useState(false);
  const companies = user?.companies ?? [];
  if (companies.length < 2) return null;
  const active = companies.find((company) => company.isActive);
  const label = t("header.switch_company", { defaultValue: "Switch company" });

  const choose = (company: UserCompany) => {
    setOpen(false);
    void openCompany(company, () =>
      flash.toast.error(
        t("header.switch_failed", { defaultValue: "That company could not be opened. Please try again." }),
      ),
    );
  };

  return (
    <div className="app-company">
      <button
        type="button"
        className={["app-company-trigger", open && "open"].filter(Boolean).join(" ")}
        title={label}
        aria-label={`${label}: ${active ? active.name || String(active.id) : "—"}`}
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {/* The initials are drawn, not written: the button's visible words are then the
            company's name alone, which its spoken name contains. */}
        <span
          className="app-company-avatar"
          data-initials={companyInitials(active?.name)}
          aria-hidden="true"
        />
        <span className="app-company-name">{active ? active.name || String(active.id) : "—"}</span>
        <i className="fa-solid fa-caret-down" aria-hidden="true" />
      </button>
      {open && (
        <>
          <div className="app-panel-catcher app-company-overlay" onClick={() => setOpen(false)} />
          <div className="app-panel app-company-panel" role="menu">
            <div className="app-company-heading">{label}</div>
            {companies.map((company) => (
              <button
                type="button"
                role="menuitem"
                key={company.id}
                className={["app-company-option", company.isActive && "active"].filter(Boolean).join(" ")}
                onClick={() => choose(company)}
              >
                <span
                  className={["app-company-avatar sm", company.viaPractice && "practice"]
                    .filter(Boolean)
                    .join(" ")}
                >
                  {companyInitials(company.name)}
                </span>
                <span>{company.name || String(company.id)}</span>
                {company.viaPractice && (
                  <span className="app-company-badge">{t("header.client", { defaultValue: "Client" })}</span>
                )}
                <CompanyBrandBadge company={company} />
                {company.isActive && <i className="fa-solid fa-check" aria-hidden="true" />}
              </button>
            ))}
          </div>
        </>
      )}
    </div>
  );
}
