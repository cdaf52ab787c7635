import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DemoCompanyOffer } from "../../foundation/frame/demoCompany";
import { useSetupStatus } from "../api/dashboard";
import { setupProgress } from "../model/dashboardModel";
import { readSetupDismissed, writeSetupDismissed } from "./dashboardData";

type Step = {
  key: string;
  i18n: string;
  icon: string;
  title: string;
  body: string;
  cta: string;
  to: string;
  params?: Record<string, string>;
  search?: Record<string, string>;
};

const steps: Step[] = [
  {
    key: "companyProfile",
    i18n: "company",
    icon: "fa-building",
    title: "Complete your company profile",
    body: "Add your tax/registration number and address so they appear on documents.",
    cta: "Company profile",
    to: "/settings/company-information",
  },
  {
    key: "customer",
    i18n: "customer",
    icon: "fa-user-plus",
    title: "Add your first customer",
    body: "Create a customer you can invoice and track activity for.",
    cta: "Add customer",
    to: "/account/create",
    search: { role: "customer" },
  },
  {
    key: "product",
    i18n: "product",
    icon: "fa-box",
    title: "Add a product or service",
    body: "Save what you sell so you can add it to documents in a click.",
    cta: "Add product",
    to: "/product/create",
  },
  {
    key: "invoice",
    i18n: "invoice",
    icon: "fa-file-invoice",
    title: "Create your first invoice",
    body: "Send a professional invoice — the app posts the accounting for you.",
    cta: "New invoice",
    to: "/documents/$type/create",
    params: { type: "invoice" },
  },
  {
    key: "team",
    i18n: "team",
    icon: "fa-users",
    title: "Invite a teammate",
    body: "Give colleagues their own login with the right permissions.",
    cta: "Invite",
    to: "/settings/company-users",
  },
];

/** The getting-started steps of a new company, until they are done or dismissed on this device. */
export function SetupChecklist() {
  const { t } = useTranslation();
  const [dismissed, setDismissed] = useState(readSetupDismissed);
  const status = useSetupStatus(!dismissed);
  if (dismissed || status.data === undefined || status.data.complete) return null;
  const { done, progress } = setupProgress(
    status.data.steps,
    steps.map((step) => step.key),
  );
  const dismiss = () => {
    writeSetupDismissed();
    setDismissed(true);
  };
  return (
    <section className="card qv-setup mb-3" aria-label={t("label.getting_started", "Getting started")}>
      <div className="card-body">
        <div className="d-flex align-items-start gap-2 mb-2">
          <div className="me-auto">
            <h2 className="h5 mb-1">{t("label.get_started", "Get started")}</h2>
            <div className="small text-muted">
              {t("label.setup_steps_done", "{{done}} of {{total}} steps done", { done, total: steps.length })}
            </div>
          </div>
          <button type="button" className="btn btn-sm btn-link" onClick={dismiss}>
            {t("label.dismiss", "Dismiss")}
          </button>
        </div>
        <div
          className="progress mb-3"
          role="progressbar"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={progress}
          aria-label={t("label.get_started", "Get started")}
        >
          <div className="progress-bar" style={{ width: `${progress}%` }} />
        </div>
        <DemoCompanyOffer />
        <ol className="list-unstyled mb-0 d-grid gap-2">
          {steps.map((step) => {
            const isDone = status.data.steps[step.key] === true;
            return (
              <li key={step.key} data-done={isDone} className="d-flex align-items-center gap-3">
                <i className={`fa ${isDone ? "fa-check text-success" : step.icon}`} aria-hidden="true" />
                <div className="me-auto">
                  <div className="fw-medium">{t(`setup.${step.i18n}.title`, step.title)}</div>
                  <div className="small text-muted">{t(`setup.${step.i18n}.body`, step.body)}</div>
                </div>
                {isDone ? (
                  <span className="small text-success">{t("label.done", "Done")}</span>
                ) : (
                  <Link
                    to={step.to}
                    params={step.params}
                    search={step.search}
                    className="btn btn-sm btn-primary"
                  >
                    {t(`setup.${step.i18n}.cta`, step.cta)}
                  </Link>
                )}
              </li>
            );
          })}
        </ol>
      </div>
    </section>
  );
}
