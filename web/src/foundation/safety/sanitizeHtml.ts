import DOMPurify, { type Config, type DOMPurify as Purifier } from "dompurify";
import { containedStyle } from "./containedStyle";
import { hasControlCharacter, isSitePath, safeHref } from "./links";
import { serviceOrigin } from "./serviceUrl";
import {
  forbiddenTags,
  sanitizeProfiles,
  type SanitizeProfile,
  type SanitizeProfileName,
} from "./sanitizeProfiles";

const linkAttributes = new Set(["href", "xlink:href"]);
const pictureAttributes = new Set(["src", "background"]);
// Attributes that load or submit an address and that no profile needs.
const droppedAddressAttributes = new Set([
  "action",
  "formaction",
  "poster",
  "srcset",
  "ping",
  "longdesc",
  "data",
  "codebase",
  "dynsrc",
  "lowsrc",
]);
// A merge field the service replaces when it sends a mail, such as "[unsubscribeUrl]".
const mergeField = /^\[[A-Za-z][A-Za-z0-9_.]*\]$/;
const dataImage = /^data:image\/[a-z0-9.+-]+[;,]/i;

function onServiceOrigin(address: string): boolean {
  if (hasControlCharacter(address) || !/^https?:\/\//i.test(address)) return false;
  try {
    return new URL(address).origin === new URL(serviceOrigin()).origin;
  } catch {
    return false;
  }
}

function pictureAllowed(value: string, profile: SanitizeProfile): boolean {
  const text = value.trim();
  if (profile.dataImages && dataImage.test(text)) return true;
  if (profile.serviceImages === true && onServiceOrigin(text)) return true;
  return (
    safeHref(text, { schemes: profile.imageSchemes }) !== null ||
    (isSitePath(text) && !hasControlCharacter(text))
  );
}

function configFor(profile: SanitizeProfile): Config {
  const config: Config = {
    FORBID_TAGS: [...forbiddenTags, ...(profile.moreForbiddenTags ?? [])],
    FORBID_ATTR: [...(profile.forbiddenAttributes ?? [])],
    WHOLE_DOCUMENT: profile.wholeDocument,
  };
  if (profile.tags === "default") {
    config.USE_PROFILES = { html: true, svg: true, svgFilters: true, mathMl: true };
  } else {
    config.ALLOWED_TAGS = [...profile.tags];
  }
  if (profile.attributes === "default") {
    // Links may open in a new tab without access to this page.
    config.ADD_ATTR = ["target", "rel"];
  } else {
    config.ALLOWED_ATTR = [...profile.attributes];
  }
  return config;
}

function createPurifier(profile: SanitizeProfile): Purifier {
  const purifier = DOMPurify(window);
  purifier.addHook("uponSanitizeAttribute", (_node, data) => {
    const name = data.attrName.toLowerCase();
    if (linkAttributes.has(name)) {
      data.keepAttr =
        safeHref(data.attrValue, { schemes: profile.linkSchemes, allowRelative: true }) !== null ||
        (profile.mergeFieldLinks === true && mergeField.test(data.attrValue.trim()));
    } else if (pictureAttributes.has(name)) {
      data.keepAttr = pictureAllowed(data.attrValue, profile);
    } else if (droppedAddressAttributes.has(name)) {
      data.keepAttr = false;
    } else if (name === "style" && profile.containedStyles) {
      data.attrValue = containedStyle(data.attrValue);
      data.keepAttr = data.attrValue !== "";
    }
  });
  return purifier;
}

const sanitizers = new Map<SanitizeProfileName, { purifier: Purifier; config: Config }>();

/** Whether a link address is a merge field that the service fills in when it sends a mail. */
export function isMergeFieldLink(address: string): boolean {
  return mergeField.test(address.trim());
}

/** HTML reduced to what the named profile keeps: never scripts, handlers, forms or frames. */
export function sanitizeHtml(html: string | null | undefined, profile: SanitizeProfileName): string {
  let sanitizer = sanitizers.get(profile);
  if (sanitizer === undefined) {
    const rules = sanitizeProfiles[profile];
    sanitizer = { purifier: createPurifier(rules), config: configFor(rules) };
    sanitizers.set(profile, sanitizer);
  }
  return sanitizer.purifier.sanitize(html ?? "", sanitizer.config);
}
