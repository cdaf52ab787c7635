import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { isInAppPath } from "../../foundation/safety/links";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import type { Extension } from "../../foundation/ui/useExtensions";
import { Badge } from "../../foundation/ui/Badge";
import { Switch } from "../../foundation/ui/Switch";
import { Tooltip } from "../../foundation/ui/Tooltip";
import { appIcon, cardTransitionName, integrationLogoPath } from "../model/extensionCards";

type Props = { extension: Extension; disabled: boolean; onToggle: (state: boolean) => void };

/** One extension: its switch, settings link, kind, icon or logo, label and description. */
export function ExtensionCard({ extension, disabled, onToggle }: Props) {
  const { t } = useTranslation();
  const [logoFailed, setLogoFailed] = useState(false);
  const key = extension.integrationType;
  const isApp = extension.category === "app";
  const settingUrl = extension.settingUrl && isInAppPath(extension.settingUrl) ? extension.settingUrl : null;
  const settingsLink = extension.hasSettingsButton === true ? settingUrl : null;
  const logo = isApp ? null : toServiceUrl(integrationLogoPath(key));

  return (
    <div
      className="card h-100"
      style={{ viewTransitionName: cardTransitionName(key) }}
      data-testid={`extension-${key}`}
    >
      <div className="card-body d-flex flex-column gap-2">
        <div className="d-flex align-items-center gap-2">
          <Switch
            id={`toggle-${key}`}
            aria-label={extension.label}
            checked={extension.isActive}
            disabled={disabled}
            onChange={(event) => onToggle(event.target.checked)}
          />
          {settingsLink ? (
            <Tooltip label={t("label.settings", { defaultValue: "Settings" })}>
              <Link
                to={settingsLink}
                className="text-muted"
                aria-label={t("label.settings", { defaultValue: "Settings" })}
              >
                <i className="fas fa-cog" aria-hidden="true" />
              </Link>
            </Tooltip>
          ) : null}
          <span className="ms-auto d-flex align-items-center gap-1">
            {extension.isValidated === true && extension.isActive ? (
              <i
                className="fas fa-thumbs-up text-success"
                role="img"
                aria-label={t("label.validated", { defaultValue: "Validated" })}
              />
            ) : null}
            <Badge tone={isApp ? "primary" : "info"}>
              {isApp
                ? t("label.app", { defaultValue: "App" })
                : t("label.integration", { defaultValue: "Integration" })}
            </Badge>
          </span>
        </div>
        <div className="text-center py-2" style={{ minHeight: 48 }}>
          {isApp ? (
            <i className={`fas ${appIcon(key)} fs-2 text-primary`} aria-hidden="true" />
          ) : logo && !logoFailed ? (
            <img
              src={logo}
              alt=""
              height={40}
              style={{ maxWidth: "100%" }}
              onError={() => setLogoFailed(true)}
            />
          ) : null}
        </div>
        <div className="fw-semibold">
          {settingUrl ? <Link to={settingUrl}>{extension.label}</Link> : extension.label}
        </div>
        <div className="small text-muted">
          {extension.description}
          {extension.infoUrl ? (
            <>
              {" "}
              <button
                type="button"
                className="btn btn-link btn-sm p-0 align-baseline"
                onClick={() => void openSafeLink(extension.infoUrl, { schemes: ["https", "http"] })}
              >
                {t("label.read_more", { defaultValue: "Read more" })}{" "}
                <i className="fas fa-external-link-alt small" aria-hidden="true" />
              </button>
            </>
          ) : null}
        </div>
      </div>
    </div>
  );
}
