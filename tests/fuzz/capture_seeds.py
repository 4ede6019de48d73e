#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs (tests/fuzz/corpus/<target>/) from the test fixtures and from the
answers of the sample gateway, which it starts on the given port and signs in to.

    python3 tests/fuzz/capture_seeds.py build/bin/sample_gateway 47820

Each seed is in its target's input format (see the target's source): a few leading bytes that choose
what the input is read as, then the text.
"""
import json
import os
import re
import struct
import subprocess
import sys
import time
import urllib.error
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(HERE, "corpus")

# The readers of the answer-models target, by their index there.
MODELS = ["CourseContentModel", "ProfileModel", "DashboardModel", "PackageDetailsModel",
          "CompletedCoursesModel", "WalletModel", "BalanceModel", "ProformaInvoiceModel",
          "OpenBrowserModel", "EnterOnlineCourseRoomModel", "PracticeUploadModel", "AppVersionModel",
          "CustomBehaviorModel", "AccessTokenModel", "CaptchaModel"]


def seed(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def model_seed(name, model, body, charset=b""):
    seed("answer_models", name, bytes([MODELS.index(model), len(charset)]) + charset + body)


class Gateway:
    def __init__(self, binary, port):
        self.base = f"http://127.0.0.1:{port}"
        media = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(binary))), "sample-media")
        self.process = subprocess.Popen([binary, "--port", str(port), "--media", media],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        for line in self.process.stdout:
            if line.startswith("listening on"):
                break
        self.token = None

    def call(self, method, path, body=None, raw=None, content_type="application/json"):
        data = raw if raw is not None else (json.dumps(body).encode() if body is not None else None)
        request = urllib.request.Request(self.base + path, data=data, method=method)
        request.add_header("Content-Type", content_type)
        request.add_header("x-device", "pwa")
        if self.token:
            request.add_header("Authorization", "Bearer " + self.token)
        try:
            with urllib.request.urlopen(request) as reply:
                return reply.read()
        except urllib.error.HTTPError as error:
            return error.read()

    def sign_in(self, phone):
        self.call("POST", "/Idp/UserRegistration/RegisterUser", {"phone": phone})
        code = None
        while code is None:
            match = re.search(r"sign-in code for \S+: (\d{6})", self.process.stdout.readline())
            code = match and match.group(1)
        answer = self.call("POST", "/Idp/Account/Login/PasswordLess", {"phone": phone, "verifyCode": code})
        self.token = json.loads(answer)["access_token"]
        return answer

    def stop(self):
        self.process.terminate()
        self.process.wait()


def files_of(content):
    for session in content["data"]["output"]["sessions"]:
        for item in session["sessionFiles"]:
            yield session, item


def main():
    binary, port = sys.argv[1], int(sys.argv[2])
    gateway = Gateway(binary, port)
    try:
        model_seed("version", "AppVersionModel",
                   gateway.call("POST", "/Idp/Tenant/Version", {"ApplicationName": "lumora", "TenantId": ""}))
        model_seed("captcha", "CaptchaModel", gateway.call("GET", "/Idp/Account/GenerateCaptcha"))
        model_seed("register_failure", "CustomBehaviorModel",
                   gateway.call("POST", "/Idp/UserRegistration/RegisterUser", {"phone": "12"}))
        token_answer = gateway.sign_in("09120000000")
        model_seed("access_token", "AccessTokenModel", token_answer)
        dashboard = gateway.call("GET", "/orvanta/api/Basket/UserAllCourseAndPackage")
        model_seed("dashboard", "DashboardModel", dashboard)
        for package in json.loads(dashboard)["data"]["packages"][:2]:
            model_seed(f"package_{package['id']}", "PackageDetailsModel",
                       gateway.call("GET", f"/orvanta/api/Basket/UserPackageCoursesV2?PackageId={package['id']}"))
        model_seed("completed_courses", "CompletedCoursesModel",
                   gateway.call("GET", "/orvanta/api/Basket/UserCourses/1"))
        wallet = gateway.call("GET", "/orvanta/api/Basket/Wallet")
        model_seed("wallet", "WalletModel", wallet)
        model_seed("wallet_utf8", "WalletModel", wallet, b"utf-8")
        for order in json.loads(wallet)["data"]["output"]["orders"][:2]:
            model_seed(f"bill_{int(order['id'])}", "ProformaInvoiceModel",
                       gateway.call("POST", "/orvanta/api/Basket/Bill",
                                    {"id": str(int(order["id"])), "isInstallment": order["isInstallment"]}))
        model_seed("balance", "BalanceModel", gateway.call("GET", "/Wallet/api/Credit/BalanceV2"))
        model_seed("browser", "OpenBrowserModel",
                   gateway.call("POST", "/idp/Account/GetInteractiveTokenUrl", {"key": "TransactionDetails"}))
        claims = json.loads(token_answer)["access_token"].split(".")[1]
        claims = json.loads(urllib.request.base64.urlsafe_b64decode(claims + "=" * (-len(claims) % 4)))
        model_seed("profile", "ProfileModel",
                   gateway.call("GET", f"/People/api/People/GetById?peopleId={claims['sub']}"))
        content = gateway.call("POST", "/orvanta/api/Main/SessionDetails", {"id": "501", "token": ""})
        model_seed("course_content_501", "CourseContentModel", content)
        for session, item in files_of(json.loads(content)):
            if item.get("fileType") == 4 and item.get("isSkyRoomEnable"):
                model_seed("online_room", "EnterOnlineCourseRoomModel",
                           gateway.call("POST", "/orvanta/api/Home/LoginUrl",
                                        {"courseId": 501, "courseSessionFileId": item["id"],
                                         "courseSessionId": session["id"]}))
                break
        boundary = "seedboundary"
        upload = (f"--{boundary}\r\nContent-Disposition: form-data; name=\"ListFiles\"; "
                  f"filename=\"homework.pdf\"\r\nContent-Type: application/octet-stream\r\n\r\n%PDF-1.4\r\n"
                  f"--{boundary}--\r\n").encode()
        model_seed("upload", "PracticeUploadModel",
                   gateway.call("POST", "/FileManager/api/File/AddFiles", raw=upload,
                                content_type=f"multipart/form-data; boundary={boundary}"))
        model_seed("not_found", "ProfileModel", gateway.call("GET", "/orvanta/api/Nothing"))
    finally:
        gateway.stop()

    with open(os.path.join(ROOT, "tests", "models", "data", "course_content.json"), "rb") as fixture:
        model_seed("fixture_course_content", "CourseContentModel", fixture.read())

    # The token: whole (even mode), and its claims as the payload bytes (odd modes, with and without
    # padding).
    token = json.loads(token_answer)["access_token"]
    seed("jwt_payload", "sample_token", b"\0" + token.encode())
    payload = json.dumps(claims, ensure_ascii=False, separators=(",", ":")).encode()
    seed("jwt_payload", "sample_claims", b"\1" + payload)
    seed("jwt_payload", "sample_claims_padded", b"\3" + payload)
    seed("jwt_payload", "claims_with_lists", b"\1" + json.dumps(
        {"sub": "a", "role": ["learner"], "scope": ["openid", "profile"], "amr": ["otp"], "iat": 1}).encode())

    # Stored values as the typed storage writes them.
    access = json.loads(token_answer)
    stored = {
        "access_token_model": "AccessTokenModel__type__" + json.dumps(json.dumps(access, ensure_ascii=False,
                                                                                 separators=(",", ":")),
                                                                      ensure_ascii=False),
        "user_model": "UserModel__type__" + json.dumps(json.dumps(claims, ensure_ascii=False,
                                                                  separators=(",", ":")), ensure_ascii=False),
        "text": "String__type__سلام",
        "int": "int__type__-12",
        "double": "double__type__1.5e-7",
        "bool": "bool__type__true",
        "null": "Null__type__null",
    }
    for name, text in stored.items():
        seed("barbarian_value", name, b"\0" + text.encode())

    # The credential store: a head and two parts of slot "a", as a save lays them out.
    values = json.dumps({"AccessTokenModelKey": stored["access_token_model"], "UserModel": stored["user_model"]},
                        ensure_ascii=False, separators=(",", ":")).encode()
    generation = b"00000000deadbeef"
    head = json.dumps({"format": 1, "generation": generation.decode(), "parts": 2, "slot": "a"}).encode()
    half = len(values) // 2

    def item(selector, data):
        return bytes([selector, 0]) + struct.pack("<H", len(data)) + data
    seed("credential_parts", "two_parts",
         item(0, head) + item(16 + (1 << 1), generation + b"\n" + values[:half]) +
         item(16 + (2 << 1), generation + b"\n" + values[half:]))
    seed("credential_parts", "head_only", item(0, head))

    # File names: plain, Persian, with quotes and line breaks, and as UTF-16 with a lone surrogate.
    for name, text in {"plain": "homework.pdf", "persian": "تمرین جلسه ۳.pdf",
                       "quotes": 'a"b.pdf', "line_breaks": "a\r\nContent-Type: text/html\r\n\r\n.pdf",
                       "backslash": "C:\\temp\\a.pdf"}.items():
        seed("multipart_filename", name, b"\0" + text.encode())
    seed("multipart_filename", "lone_surrogate", b"\1" + "ab".encode("utf-16-le") + b"\x00\xd8")

    # HTML: what the sample gateway's sessions carry, and hostile markup.
    for _, item in files_of(json.loads(content)):
        if item.get("description") and "<" in item["description"]:
            seed("html_sanitizer", f"session_file_{item['id']}", b"\0" + item["description"].encode())
    hostile = {
        "script": '<p>a<script>alert(1)</script>b</p><img src="http://x/y.png" onerror="z">',
        "links": '<a href="javascript:alert(1)">x</a><a href=" https://example.com/a?b=c&amp;d ">y</a>',
        "style": '<div style="display:none;color:red;text-align:center">hidden</div><table><tr><td>1<td>2</table>',
        "broken": "<ul><li>one<li>two</ul></b><p>&amp &lt; &#x41; &bogus; <",
        "entities": '<a href="&#106;avascript:x">j</a><a href="http&#58;//example.com">k</a>',
    }
    for name, text in hostile.items():
        seed("html_sanitizer", name, b"\0" + text.encode())
    # One tag with 40,000 attributes (269 KB): reading it must stay linear.
    many = "<p" + "".join(f" a{i}" for i in range(40000)) + ' align="center">x</p>'
    seed("html_sanitizer", "many_attributes", b"\0" + many.encode())
    seed("html_sanitizer", "direction_controls", b"\0" + (
        '<p>&#x202E;exe.txt&#x202C; \u202eexe.txt\u202c \u2067a<b>b</b>\u2069 &#x2066;c \u2069</p>').encode())

    # Jalali: 1 Farvardin 1403, the last day of a leap year, and a date around the calendar's ends.
    def jalali(year, month, day, julian):
        return struct.pack("<iiiq", year, month, day, julian)
    seed("jalali", "nowruz_1403", jalali(1403, 1, 1, 2460390))
    seed("jalali", "leap_day_1403", jalali(1403, 12, 30, 2460754))
    seed("jalali", "first_year", jalali(1, 1, 1, 1948321))
    seed("jalali", "last_year", jalali(3177, 12, 29, 3108300))


if __name__ == "__main__":
    main()
